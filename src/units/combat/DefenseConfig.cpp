/*
 * Works out what a hit leaves after defence: the highest step reached sets a flat reduction, and
 * minDamage limits how far it can lower the hit.
 */
#include "units/combat/DefenseConfig.h"

#include <algorithm>

namespace Tarnwick::Brennova::UnitBehavior::Data {

float DefenseConfig::GetDamageReduction(float defense) const {
    double reached = 0;
    // Looks at all steps, so their order does not matter.
    for (const float step : defenseSteps) {
        if (step <= defense && step > reached) {
            reached = step;
        }
    }
    if (reached == 0) {
        return 0;
    }
    // With the default constants, a reached step of 8 gives the exponent 3 and a reduction of
    // 1.4^3, about 2.74.
    const double exponent = std::log(reached) / std::log(static_cast<double>(damageReductionConst2));
    return std::pow(damageReductionConst1, static_cast<float>(exponent));
}

float DefenseConfig::CalculateDamage(const HitAttempt& attempt, const CharacterStat& defender) const {
    // Pure damage skips both the reduction and the minimum.
    if (attempt.AttackType == AttackType::Pure) {
        return attempt.Damage;
    }
    const float defense =
        attempt.AttackType == AttackType::Magical ? defender.MagicalDefense : defender.PhysicalDefense;
    return std::max(attempt.Damage - GetDamageReduction(defense), minDamage);
}

void DefenseConfig::Describe(Fields& fields) {
    fields("damageReductionConst1", damageReductionConst1)("damageReductionConst2", damageReductionConst2);
    fields("defenseSteps", defenseSteps)("minDamage", minDamage);
}

} // namespace Tarnwick::Brennova::UnitBehavior::Data
