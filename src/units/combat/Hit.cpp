/*
 * Builds the attempts that attacks pass to TakeDamage, either from a unit's stats or from a fixed
 * value.
 */
#include "units/combat/Hit.h"

namespace Tarnwick::Brennova::UnitBehavior {

HitAttempt HitAttempt::Create(const CharacterStat& stat, Character::Data::AttackType attackType) {
    // With a chance of 0.25, a roll of 0.1 is critical and 0.25 is not.
    if (Random::Value() < stat.CriticalHitChance) {
        return {stat.AttackDamage * stat.CriticalHitMultiplier, HitType::Critical, attackType};
    }
    return Create(stat.AttackDamage, attackType);
}

HitAttempt HitAttempt::Create(float value, Character::Data::AttackType attackType) {
    return {value, HitType::Normal, attackType};
}

} // namespace Tarnwick::Brennova::UnitBehavior
