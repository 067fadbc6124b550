#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The fighters' cards, and the screens that are made of them.
void RegisterRoster(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
