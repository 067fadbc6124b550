/*
 * Declares the single entry point through which the menu's modules enter a registry.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

void RegisterMeta(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
