#pragma once

#include "units/Prelude.h"

namespace Tarnwick::Brennova::UnitBehavior::Data {

struct UnitLevelData;

/// The numbers of one fighter or enemy. Speeds are per second, distances in world units.
struct CharacterStat : Tracked {
    static CharacterStat FromLevelData(const UnitLevelData& row);

    float Health = 0;
    float MaxHP = 0;
    float HpRegeneration = 0;
    float HealingMultiplier = 0;
    float AttackDamage = 0;
    float AttackSpeed = 0;
    float PhysicalDefense = 0;
    float MagicalDefense = 0;
    float ProjectileSpeed = 0;
    float CriticalHitChance = 0;
    float CriticalHitMultiplier = 0;
    /// From 0 to 1 for a fighter, but in tenths of a percent for an enemy.
    float DodgeChance = 0;
    float MovementSpeed = 0;
    float TargetingRange = 0;
    float RotationSpeed = 0;
};

} // namespace Tarnwick::Brennova::UnitBehavior::Data
