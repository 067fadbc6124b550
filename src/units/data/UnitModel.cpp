/*
 * Joins a definition with a level row, and works out the stats with bonuses from the base stats
 * whenever they are asked for.
 */
#include "units/data/UnitModel.h"

#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::UnitBehavior::Data {

UnitModel::UnitModel(const UnitDefinition& definition, const UnitLevelData& row)
    : Projectile(row.ProjectileType), Sprite(definition.Sprite()), VisualPrefab(definition.VisualPrefab()),
      DeathPrefab(definition.DeathPrefab()), _attackType(definition.AttackType()),
      _basicTargetingStrategy(row.BasicTargetingStrategy), _basicAttackStrategy(row.BasicAttackStrategy),
      _stat(CharacterStat::FromLevelData(row)) {
    // Points at the Entity inside the skill asset instead of copying it, so the asset must outlive
    // the model.
    for (Skill::SkillSO* skill : row.Skills) {
        Skills.push_back(&skill->Entity);
    }
}

CharacterStat& UnitModel::ModifiedStat() {
    // The first call copies all base stats; later calls reuse that object, so references to it
    // stay valid.
    CharacterStat& modified = _modifiedStat ? *_modifiedStat : _modifiedStat.emplace(_stat);
    // Starts from the base value each time, so repeated calls do not pile up: 10 percent on 50
    // stays 55.
    modified.AttackDamage = _damageModifier.GetModifiedValue(_stat.AttackDamage);
    modified.AttackSpeed = _attackSpeedModifier.GetModifiedValue(_stat.AttackSpeed);
    modified.TargetingRange = _rangeModifier.GetModifiedValue(_stat.TargetingRange);
    modified.PhysicalDefense = _physicalResModifier.GetModifiedValue(_stat.PhysicalDefense);
    modified.MagicalDefense = _magicalResModifier.GetModifiedValue(_stat.MagicalDefense);
    modified.MovementSpeed = _movementSpeedModifier.GetModifiedValue(_stat.MovementSpeed);
    return modified;
}

} // namespace Tarnwick::Brennova::UnitBehavior::Data
