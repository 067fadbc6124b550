/*
 * Declares the call that registers the tutorial's component types.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

void RegisterTutorial(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
