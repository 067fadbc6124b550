#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "units/combat/Hit.h"

namespace Tarnwick::Brennova::UnitBehavior::Data {

/// Turns a defence into a flat amount taken off every hit. The amount grows in steps.
struct DefenseConfig {
    float damageReductionConst1 = 1.4f;
    float damageReductionConst2 = 2;
    std::vector<float> defenseSteps;
    float minDamage = 1;

    float MinDamage() const { return minDamage; }
    /// A defence below the lowest step takes nothing off.
    float GetDamageReduction(float defense) const;
    /// What is left of a hit after the defender's armour.
    float CalculateDamage(const HitAttempt& attempt, const CharacterStat& defender) const;

    void Describe(Fields& fields);
};

/// The defence table that all units of a side share.
class DefenseConfigSO final : public Asset {
public:
    DefenseConfig Entity;

    void Describe(Fields& fields) override { fields("Entity", Entity); }
};

} // namespace Tarnwick::Brennova::UnitBehavior::Data
