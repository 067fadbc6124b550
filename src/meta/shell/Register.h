#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The menu's frame, its widgets and its main tab.
void RegisterMenuShell(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
