#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova::Stage {

/// The battle manager, the waves' assets and the coins.
void RegisterStage(Engine::Registry& registry);

} // namespace Tarnwick::Brennova::Stage
