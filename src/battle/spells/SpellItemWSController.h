#pragma once

#include <map>
#include <memory>

#include "battle/mana/Mana.h"
#include "battle/spells/SpellDefinition.h"
#include "battle/spells/SpellLineMaterial.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Tween.h"

namespace Tarnwick::Brennova {

/// The dragged spell in the world. It slows the game, stretches a line from the slot to the finger, carries the
/// indicator, and casts or refuses the spell when it is let go.
class SpellItemWSController final : public Component {
public:
    /// `time` is the game speed during a drag.
    void Init(float time, Player::Mana& mana);

    void SetSpell(std::shared_ptr<SpellDefinition> spell, Vec2 sourcePoint);
    void ExecuteSpellDrag();
    void StopDrag();
    /// Ends a drag without a cast or a word.
    void ResetSpell();
    /// Snaps the line.
    void StopSpellLine();

    void PlayCastSound() const;
    void OnSpellReady(SpellDefinition& spell);
    /// Whether the current spell is ready and affordable.
    bool CheckSpellAvailablity() const { return CanCast(*_currentSpell); }

    /// The spell that is being dragged, or the last one; null before the first.
    const std::shared_ptr<SpellDefinition>& GetCurrentSpell() const { return _currentSpell; }
    /// Empty before the first drag.
    std::string SpellId() const { return _currentSpell ? _currentSpell->Id : ""; }
    /// From the finger to where the spell is aimed, which the finger would otherwise hide.
    Vec2 AimOffset() const { return {0, _indicatorOffsetY}; }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    bool CanCast(const SpellDefinition& spell) const;
    /// Keeps the line and the ball at the pace that the game had before the drag.
    float NormalPace() const { return _orginalTimeScale / _bulletTime; }
    Vec2 AimPoint() const { return GetObject()->Position() + AimOffset(); }

    void ShowIndicator();
    void ShowLine(Vec2 sourcePoint);
    void Cast();
    /// Gives the text that it showed.
    std::string Refuse() const;
    void HideDrag();

    Ref<LineRenderer> _spellLineEffect;
    Ref<SpellLineMaterial> _lineMaterial;
    /// Holds the start of the line.
    Ref<Object> emptyTransform;
    /// On a canvas, to be seen over the tray. Its object is shown exactly while a spell is dragged.
    Ref<SkeletonAnimation> ballEffect;
    float _maxLineDistance = 0;
    float _indicatorOffsetY = 0;

    std::map<std::string, Ref<IndicatorItemController>> indicatorDictionary;
    std::shared_ptr<SpellDefinition> _currentSpell;
    Ref<IndicatorItemController> _indicatorTransform;
    Ref<Player::Mana> _mana;
    Tween _lineSnap;
    float _orginalTimeScale = 1;
    float _bulletTime = 1;
    bool isLineActive = false;
    bool _isSpellCastAble = false;
};

} // namespace Tarnwick::Brennova
