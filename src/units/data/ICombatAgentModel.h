#pragma once

#include "units/data/AttackType.h"
#include "units/data/CharacterStat.h"
#include "units/data/StatsModifier.h"

namespace Tarnwick::Brennova::UnitBehavior {
class EffectStrategySO;
class TargetingStrategySO;
} // namespace Tarnwick::Brennova::UnitBehavior

namespace Tarnwick::Brennova::UnitBehavior::Data {

/// The six stats of a model that take percentage bonuses.
class IStatModifer {
public:
    virtual ~IStatModifer() = default;

    virtual StatsModifier& GetDamageModifier() = 0;
    virtual StatsModifier& GetRangeModifier() = 0;
    virtual StatsModifier& GetAttackSpeedModifier() = 0;
    virtual StatsModifier& GetMagicalResModifier() = 0;
    virtual StatsModifier& GetPhysicalResModifier() = 0;
    virtual StatsModifier& GetMovementSpeedModifier() = 0;
};

/// What states, strategies and skills know of the model of a fighter or an enemy.
class ICombatAgentModel : public IStatModifer {
public:
    virtual bool WalksBetweenAttacks() const = 0;
    virtual Character::Data::AttackType AttackType() const = 0;
    virtual TargetingStrategySO* BasicTargetingStrategy() const = 0;
    virtual EffectStrategySO* BasicAttackStrategy() const = 0;

    /// The live base stats; the current hit points are here.
    virtual CharacterStat& Stat() = 0;
    virtual void SetStat(const CharacterStat& stat) = 0;
    /// Always the same object. Each call brings its six modified stats up to date; the others stay as first read.
    virtual CharacterStat& ModifiedStat() = 0;
};

} // namespace Tarnwick::Brennova::UnitBehavior::Data
