#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The chest screen and the reward streams.
void RegisterChests(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
