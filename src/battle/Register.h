/*
 * Declares the one call by which WholeGame registers the battle.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

void RegisterBattle(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
