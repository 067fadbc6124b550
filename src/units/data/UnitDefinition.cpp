/*
 * Lists the fields that fighters and enemies share, under the names their data uses, and refuses a
 * level row that lacks a strategy. The derived definitions and the enemy row call these methods
 * first and then add fields of their own.
 */
#include "units/data/UnitDefinition.h"

#include <stdexcept>

#include "units/attack/Projectile.h"
#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::UnitBehavior::Data {

void UnitLevelData::Describe(Fields& fields) {
    fields("Level", Level)("MaxHp", MaxHp)("HpRegeneration", HpRegeneration)("HealingMultiplier", HealingMultiplier);
    fields("AttackDamage", AttackDamage)("AttackSpeed", AttackSpeed);
    fields("PhysicalDefense", PhysicalDefense)("MagicalDefense", MagicalDefense)("ProjectileSpeed", ProjectileSpeed);
    fields("CriticalHitChance", CriticalHitChance)("CriticalHitMultiplier", CriticalHitMultiplier);
    fields("DodgeChance", DodgeChance)("MovementSpeed", MovementSpeed);
    fields("TargetingRange", TargetingRange)("RotationSpeed", RotationSpeed)("ProjectileType", ProjectileType);
    fields("BasicTargetingStrategy", BasicTargetingStrategy)("BasicAttackStrategy", BasicAttackStrategy);
    fields("Skills", Skills);
}

void UnitLevelData::Check() const {
    // Either pointer being null is enough to refuse the row.
    if (!BasicTargetingStrategy || !BasicAttackStrategy) {
        throw std::invalid_argument("needs a BasicTargetingStrategy and a BasicAttackStrategy");
    }
}

void UnitDefinition::Describe(Fields& fields) {
    // The type id is missing here because fighters and enemies list it under different names,
    // _characterTypeId and _enemyTypeId.
    fields("_name", _name)("_attackType", _attackType)("_sprite", _sprite);
    fields("_visualPrefab", _visualPrefab)("_deathPrefab", _deathPrefab);
}

} // namespace Tarnwick::Brennova::UnitBehavior::Data
