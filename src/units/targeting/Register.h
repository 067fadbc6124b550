/*
 * Declares the one call that adds the targeting types to a registry.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova::UnitBehavior {

void RegisterTargeting(Engine::Registry& registry);

} // namespace Tarnwick::Brennova::UnitBehavior
