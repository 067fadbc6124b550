/*
 * Declares the one function that adds the core types to a registry.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

void RegisterCore(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
