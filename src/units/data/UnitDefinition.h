/*
 * Holds the data that fighters and enemies are built from: what stays the same for a type, and
 * what changes with its level. A model joins the two, copying the numbers and keeping pointers to
 * the strategies.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "units/combat/Strategies.h"

namespace Tarnwick::Brennova::Skill {
class SkillSO;
}

namespace Tarnwick::Brennova::UnitBehavior::Data {

/// What a fighter or an enemy is at one level. CharacterStat tells what the numbers mean.
struct UnitLevelData {
    // Rows are found by this number, not by their place in the list. An exact lookup takes the
    // first row that matches.
    int Level = 0;
    float MaxHp = 0;
    float HpRegeneration = 0;
    float HealingMultiplier = 0;
    float AttackDamage = 0;
    float AttackSpeed = 0;
    float PhysicalDefense = 0;
    float MagicalDefense = 0;
    float ProjectileSpeed = 0;
    float CriticalHitChance = 0;
    float CriticalHitMultiplier = 0;
    float DodgeChance = 0;
    float MovementSpeed = 0;
    float TargetingRange = 0;
    float RotationSpeed = 0;
    Template<Projectile> ProjectileType;
    // Null until the data fills it in; Check refuses a row where this or the attack strategy is
    // still null.
    TargetingStrategySO* BasicTargetingStrategy = nullptr;
    EffectStrategySO* BasicAttackStrategy = nullptr;
    // A model takes the address of the Entity inside each of these, so no entry may be null.
    std::vector<Skill::SkillSO*> Skills;

    // Not virtual: a row type with more fields hides this and Check, and has to call both itself.
    void Describe(Fields& fields);
    void Check() const;
};

/// What the definitions of fighters and of enemies have in common.
class UnitDefinition : public Asset {
public:
    const std::string& TypeId() const { return _typeId; }
    const std::string& Name() const { return _name; }
    Character::Data::AttackType AttackType() const { return _attackType; }
    const Engine::Sprite& Sprite() const { return _sprite; }
    const Template<>& VisualPrefab() const { return _visualPrefab; }
    const Template<>& DeathPrefab() const { return _deathPrefab; }

    void Describe(Fields& fields) override;

protected:
    // Protected because each derived Describe binds it under a field name of its own.
    std::string _typeId;

private:
    std::string _name;
    Character::Data::AttackType _attackType = Character::Data::AttackType::Physical;
    Engine::Sprite _sprite;
    Template<> _visualPrefab;
    Template<> _deathPrefab;
};

} // namespace Tarnwick::Brennova::UnitBehavior::Data
