#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The spell book, and the assets of which spells are made.
void RegisterSpells(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
