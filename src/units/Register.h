/*
 * Declares the call that registers the types of units.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
