#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The heads-up views, the banners and the pause screen.
void RegisterBattleViews(Engine::Registry& registry);

} // namespace Tarnwick::Brennova
