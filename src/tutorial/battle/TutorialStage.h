#pragma once

#include "battle/hand/GridManager.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "battle/stage/GameManager.h"
#include "engine/ui/Button.h"
#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {

/// What all steps of the battle tutorial work with: the battle, the spotlight in its two styles, and a blocker.
class TutorialStage {
public:
    explicit TutorialStage(Component& tutorial) : host(tutorial) {}

    /// Owns the steps' routines and subscriptions. Its object's children are the markers on the board.
    Component& host;
    Template<Button> overlayTemplate;
    Ref<Object> canvas;
    Ref<Object> puzzleBlockWSContainer;
    Ref<PuzzleBlockManager> puzzleBlockManager;
    Ref<GridManager> gridManager;
    Ref<Stage::GameManager> gameManager;
    Template<> gridValidTemplate;
    SpotlightOptionsAsset* optionStep1 = nullptr;
    SpotlightOptionsAsset* optionStep2 = nullptr;

    Vec2 CellCenter(Vec2i cell) const { return gridManager->MainGrid().GetCellCenterPosition(cell.x, cell.y); }
    /// Makes up what is missing, so that the player is never asked for what cannot be paid.
    void EnsureMana(float cost) const;
    /// For the moments in which no spotlight or panel keeps stray touches off. A drag under way goes on.
    void BlockTouches(bool isBlocking);

    /// Shows the target and the finger until a tap anywhere has faded them out.
    void ShowUntilTapped(Ref<Object> target, const Template<>& finger, std::function<void()> passed) const;
    /// Lets touches through to the target, and leaves all above it undimmed.
    Ref<SpotlightOverlay> ShowOpenAbove(Ref<Object> target) const;
    /// The same, with the frame in the style of the steps that ask for a touch.
    Ref<SpotlightOverlay> ShowForTouching(Ref<Object> target) const;
    /// Takes any spotlight away at once, without passing its step.
    static void CloseSpotlight();

    void Describe(Fields& fields);

private:
    Ref<Object> _blocker;
};

/// Moves an object of a canvas up or down to that height on the screen.
void PlaceAtHeight(Ref<Object> object, float y);

} // namespace Tarnwick::Brennova
