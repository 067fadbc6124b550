#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The hand, its blocks, the board that they are dragged onto, and the hints.
void RegisterHand(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
