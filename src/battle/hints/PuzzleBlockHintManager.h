#pragma once

#include <optional>

#include "battle/hand/GridManager.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "battle/hints/PuzzleBlockHint.h"
#include "battle/stage/GameManager.h"
#include "engine/animation/Animator.h"

namespace Tarnwick::Brennova {

/// Helps a player who hesitates: marks where the cheapest card would fit, or else points at the fight button.
/// The markers are its object's only children.
class PuzzleBlockHintManager final : public Component {
public:
    /// Clears the hint and starts the wait anew.
    void StartHintCounter();
    /// Clears the hint and ends the wait.
    void ResetHint();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override;

    void StateControl(const Stage::Level::Phase& phase);
    Routine StartHint();
    void GetHint();
    void SuggestGrid(const PuzzleBlockHint::Cells& cells, int characterIndex);
    void SuggestCombatButton() { PointAtFightButton(true); }
    void PointAtFightButton(bool isPointing);

    /// Seconds of real time.
    float _hintDelay = 0;
    Ref<Stage::GameManager> _gameManager;
    Ref<GridManager> _gridManager;
    Ref<PuzzleBlockManager> _puzzleManager;
    Template<> _markerTemplate;
    Ref<Object> _buttonHint;

    Ref<Animator> _fightButtonAnimator;
    std::optional<PuzzleBlockHint> _hint;
};

} // namespace Tarnwick::Brennova
