#pragma once

#include "engine/scene/Registry.h"

namespace Engine {

void Register(Registry& registry);

// Each part of the engine defines its own, beside its classes.
void RegisterPlatform(Registry& registry);
void RegisterGraphics(Registry& registry);
void RegisterUi(Registry& registry);
void RegisterAnimation(Registry& registry);
void RegisterPhysics(Registry& registry);
void RegisterAudio(Registry& registry);

} // namespace Engine
