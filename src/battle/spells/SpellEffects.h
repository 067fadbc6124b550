#pragma once

#include "battle/spells/IndicatorItemController.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova {

/// What a spell does when it is cast.
class ISpellEffectBehavior {
public:
    virtual ~ISpellEffectBehavior() = default;

    /// Plays where the indicator stands, and acts on the units that it has collected.
    virtual void Execute(const IndicatorItemController& indicator) = 0;
};

/// An effect with a visual, which removes itself once it has played.
class SpellEffect : public ISpellEffectBehavior {
protected:
    explicit SpellEffect(const Template<>& prefab) : _prefab(prefab), _size(prefab.Prototype()->LocalScale()) {}

    Ref<Object> PlayVisual(Vec2 position) const;

private:
    Template<> _prefab;
    /// Kept, since another spell may rescale the same template.
    Vec2 _size;
};

/// An effect whose hits land with its visual: after a wait of real time, on those who are still there by then.
/// They land even when the spell has left the book meanwhile.
class DamagingSpellEffect : public SpellEffect {
public:
    static void ApplyDamage(const HitAttempt& hitAttempt, Ref<Enemy::EnemyBehaviour> enemy);

protected:
    DamagingSpellEffect(float damage, const Template<>& prefab) : SpellEffect(prefab), _damage(damage) {}

    HitAttempt MakeHit() const { return HitAttempt::Create(_damage, AttackType::Magical); }
    void HitAfter(float seconds, int targetNumber, Ref<Enemy::EnemyBehaviour> enemy) const;

private:
    float _damage;
};

/// Freezes and hurts every enemy in its area.
class SpellEffect_Blizzard final : public DamagingSpellEffect {
public:
    SpellEffect_Blizzard(float damage, float duration, const Template<>& prefab, const Template<>& statusIcon)
        : DamagingSpellEffect(damage, prefab), _duration(duration), _statusIcon(statusIcon) {}

    void Execute(const IndicatorItemController& indicator) override;
    void ApplyDamage(const HitAttempt& hitAttempt, Ref<Enemy::EnemyBehaviour> enemy) const;

private:
    float _duration;
    Template<> _statusIcon;
};

/// Weakens the blows of every enemy in its area.
class SpellEffect_Curse final : public SpellEffect {
public:
    SpellEffect_Curse(float percentage, float duration, const Template<>& prefab, const Template<>& statusIcon)
        : SpellEffect(prefab), _damageReducePercentage(percentage), _duration(duration), _statusIcon(statusIcon) {}

    void Execute(const IndicatorItemController& indicator) override;

private:
    float _damageReducePercentage;
    float _duration;
    Template<> _statusIcon;
};

/// Hurts the first few enemies that came into its area.
class SpellEffect_Fireball final : public DamagingSpellEffect {
public:
    SpellEffect_Fireball(float damage, int maxTargetCount, const Template<>& prefab)
        : DamagingSpellEffect(damage, prefab), _maxTargetCount(maxTargetCount) {}

    void Execute(const IndicatorItemController& indicator) override;

private:
    int _maxTargetCount;
};

/// Heals every fighter in its area.
class SpellEffect_Heal final : public SpellEffect {
public:
    SpellEffect_Heal(float healAmount, const Template<>& prefab) : SpellEffect(prefab), _healAmount(healAmount) {}

    void Execute(const IndicatorItemController& indicator) override;

private:
    float _healAmount;
};

/// Slows every enemy in its area.
class SpellEffect_Slow final : public SpellEffect {
public:
    SpellEffect_Slow(float percentage, float duration, const Template<>& prefab, const Template<>& statusIcon)
        : SpellEffect(prefab), _slowPercentage(percentage), _duration(duration), _statusIcon(statusIcon) {}

    void Execute(const IndicatorItemController& indicator) override;

private:
    float _slowPercentage;
    float _duration;
    Template<> _statusIcon;
};

/// Strikes the indicator's first target, if that is an enemy.
class SpellEffect_Smite : public DamagingSpellEffect {
public:
    SpellEffect_Smite(float damage, const Template<>& prefab) : DamagingSpellEffect(damage, prefab) {}

    void Execute(const IndicatorItemController& indicator) final;

private:
    virtual Vec2 VisualPosition(Vec2 indicatorPosition) const { return indicatorPosition; }
};

/// The tutorial's smite, which can be told where to show its bolt.
class SpellEffect_Smite_FTUE final : public SpellEffect_Smite {
public:
    using SpellEffect_Smite::SpellEffect_Smite;

    /// The origin stands for no position.
    void SetTarget(Vec2 pos) { _targetPos = pos; }

private:
    Vec2 VisualPosition(Vec2 indicatorPosition) const override {
        return _targetPos == Vec2(0) ? indicatorPosition : _targetPos;
    }

    Vec2 _targetPos{0};
};

} // namespace Tarnwick::Brennova
