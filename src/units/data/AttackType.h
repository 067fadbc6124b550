#pragma once

#include "units/Prelude.h"

namespace Tarnwick::Brennova::Character::Data {

/// Which defence stands against a hit. None stands against a pure one.
enum class AttackType { Physical, Magical, Pure };

/// How far a unit reaches, as the cards, the menus and the attack sounds tell it.
enum class AttackRangeType { Melee, MidRanged, Ranged };

} // namespace Tarnwick::Brennova::Character::Data
