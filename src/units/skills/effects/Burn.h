#pragma once

#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// The numbers of a damage-over-time. Its times are real seconds.
struct BurnRecipe {
    void DescribeBurn(Fields& fields);
    void CheckBurn() const { Require(Interval > 0, "Interval must be above 0"); }

    float Damage = 0;
    float Interval = 0;
    float Duration = 0;
    /// The share of the owner's attack damage that is added to each tick.
    float BaseDamageModifier = 0;
    Character::Data::AttackType AttackType = Character::Data::AttackType::Physical;
};

/// One unit's damage-over-time. It burns on when whoever lit it is dead, and ends with its time, its victim or the
/// scene. A unit has one at most, from whatever source.
class Burn : public Tracked, public std::enable_shared_from_this<Burn> {
public:
    Burn(Ref<ICombatAgent> victim, const BurnRecipe& recipe, float extraDamage);

    static bool IsBurning(Ref<ICombatAgent> unit);

    /// Deals the first hit at once. From then on the pending tick keeps the burn alive.
    void Light();
    bool IsLit() const { return _isLit && _victim; }
    void SetTimeLeft(float seconds) { _timeLeft = seconds; }

protected:
    virtual void Tick() = 0;
    virtual void OnVictimDied() {}
    virtual void OnFinished() {}

    void Strike() const { _victim->TakeDamage(_hit, nullptr); }

    const Ref<ICombatAgent> _victim;
    const int _victimId;
    const HitAttempt _hit;

private:
    void ScheduleTick();
    void OnTickDue();
    void PutOut();

    float _interval;
    float _timeLeft;
    bool _isLit = false;
};

} // namespace Tarnwick::Brennova::Skill
