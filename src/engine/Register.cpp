/*
 * Hands one registry to each part of the engine in turn, platform first.
 */
#include "engine/Register.h"

namespace Engine {

void Register(Registry& registry) {
    RegisterPlatform(registry);
    RegisterGraphics(registry);
    RegisterUi(registry);
    RegisterAnimation(registry);
    RegisterPhysics(registry);
    RegisterAudio(registry);
}

} // namespace Engine
