#pragma once

#include "units/data/AttackType.h"
#include "units/data/CharacterStat.h"

namespace Tarnwick::Brennova::UnitBehavior {

class ICombatAgent;

enum class HitType { Normal, Critical };

/// `Execute` is a hit that left the defender without hit points.
enum class GuardType { FullHit, Dodge, Execute };

/// One blow on its way to a defender.
struct HitAttempt {
    /// A basic attack, with its roll for a critical hit.
    static HitAttempt Create(const CharacterStat& stat, Character::Data::AttackType attackType);
    static HitAttempt Create(float value, Character::Data::AttackType attackType);

    float Damage = 0;
    HitType Type = HitType::Normal;
    Character::Data::AttackType AttackType = Character::Data::AttackType::Physical;
};

/// What came of a blow.
struct GuardResult {
    float Damage = 0;
    GuardType Type = GuardType::FullHit;
    UnitBehavior::HitType HitType = UnitBehavior::HitType::Normal;
    Ref<ICombatAgent> Target;
};

} // namespace Tarnwick::Brennova::UnitBehavior
