#pragma once

#include "core/Prelude.h"

/// The vocabulary of combat is used all over the game, so it needs no qualification.
namespace Tarnwick::Brennova {

namespace UnitBehavior::Data {}
namespace Character::Data {}
namespace Enemy::Data {}

using namespace UnitBehavior;
using namespace UnitBehavior::Data;
using namespace Character::Data;
using namespace Enemy::Data;

} // namespace Tarnwick::Brennova
