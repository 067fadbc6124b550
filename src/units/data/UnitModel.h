#pragma once

#include <optional>

#include "units/data/UnitDefinition.h"

namespace Tarnwick::Brennova::Skill {
class Skill;
}

namespace Tarnwick::Brennova::UnitBehavior::Data {

/// A definition joined with one of its level rows, with stats and bonuses of its own.
class UnitModel : public Tracked, public ICombatAgentModel {
public:
    Template<UnitBehavior::Projectile> Projectile;
    Engine::Sprite Sprite;
    Template<> VisualPrefab;
    Template<> DeathPrefab;
    /// The originals, shared by every model; a unit fights with copies.
    std::vector<Skill::Skill*> Skills;

    /// Goes by the base range: bonuses do not change it.
    virtual Character::Data::AttackRangeType AttackRangeType() const = 0;

    Character::Data::AttackType AttackType() const override { return _attackType; }
    TargetingStrategySO* BasicTargetingStrategy() const override { return _basicTargetingStrategy; }
    EffectStrategySO* BasicAttackStrategy() const override { return _basicAttackStrategy; }
    void SetAttackType(Character::Data::AttackType attackType) { _attackType = attackType; }
    // A unit asks for its strategies once, in Init.
    void SetBasicTargetingStrategy(TargetingStrategySO* strategy) { _basicTargetingStrategy = strategy; }
    void SetBasicAttackStrategy(EffectStrategySO* strategy) { _basicAttackStrategy = strategy; }

    CharacterStat& Stat() override { return _stat; }
    const CharacterStat& Stat() const { return _stat; }
    void SetStat(const CharacterStat& stat) override { _stat = stat; }
    CharacterStat& ModifiedStat() override;
    /// Lets everyone who holds the modified stats see a bonus that has just been added.
    CharacterStat& RefreshModifiedStat() { return ModifiedStat(); }

    StatsModifier& GetDamageModifier() override { return _damageModifier; }
    StatsModifier& GetRangeModifier() override { return _rangeModifier; }
    StatsModifier& GetAttackSpeedModifier() override { return _attackSpeedModifier; }
    StatsModifier& GetMagicalResModifier() override { return _magicalResModifier; }
    StatsModifier& GetPhysicalResModifier() override { return _physicalResModifier; }
    StatsModifier& GetMovementSpeedModifier() override { return _movementSpeedModifier; }

protected:
    UnitModel(const UnitDefinition& definition, const UnitLevelData& row);

private:
    Character::Data::AttackType _attackType;
    TargetingStrategySO* _basicTargetingStrategy;
    EffectStrategySO* _basicAttackStrategy;
    CharacterStat _stat;
    StatsModifier _damageModifier;
    StatsModifier _attackSpeedModifier;
    StatsModifier _rangeModifier;
    StatsModifier _physicalResModifier;
    StatsModifier _magicalResModifier;
    StatsModifier _movementSpeedModifier;
    std::optional<CharacterStat> _modifiedStat;
};

} // namespace Tarnwick::Brennova::UnitBehavior::Data
