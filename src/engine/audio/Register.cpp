/*
 * Hooks the run's mixer into the frame: its Update runs in the Layout step.
 */
#include "engine/Register.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Run.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.AddStep(FrameStep::Layout, [] { RunWide<Mixer>().Update(); });
}

} // namespace Engine
