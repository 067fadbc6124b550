/*
 * Declares the call by which RegisterBattle adds the boosts' types.
 */
#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

void RegisterBoosts(Registry& registry);

} // namespace Tarnwick::Brennova
