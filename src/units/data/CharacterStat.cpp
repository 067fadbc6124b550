/*
 * Copies the numbers of a level row into stats that a unit can change without touching the row.
 * Level, projectile, strategies and skills are not numbers to fight with, so they stay behind.
 */
#include "units/data/CharacterStat.h"

#include "units/data/UnitDefinition.h"

namespace Tarnwick::Brennova::UnitBehavior::Data {

CharacterStat CharacterStat::FromLevelData(const UnitLevelData& row) {
    CharacterStat stat;
    // Current and highest hit points both start from MaxHp, so a unit begins unhurt.
    stat.Health = row.MaxHp;
    stat.MaxHP = row.MaxHp;
    stat.HpRegeneration = row.HpRegeneration;
    stat.HealingMultiplier = row.HealingMultiplier;
    stat.AttackDamage = row.AttackDamage;
    stat.AttackSpeed = row.AttackSpeed;
    stat.PhysicalDefense = row.PhysicalDefense;
    stat.MagicalDefense = row.MagicalDefense;
    stat.ProjectileSpeed = row.ProjectileSpeed;
    stat.CriticalHitChance = row.CriticalHitChance;
    stat.CriticalHitMultiplier = row.CriticalHitMultiplier;
    stat.DodgeChance = row.DodgeChance;
    stat.MovementSpeed = row.MovementSpeed;
    stat.TargetingRange = row.TargetingRange;
    stat.RotationSpeed = row.RotationSpeed;
    return stat;
}

} // namespace Tarnwick::Brennova::UnitBehavior::Data
