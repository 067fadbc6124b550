#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The commander tab.
void RegisterCommanderTab(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
