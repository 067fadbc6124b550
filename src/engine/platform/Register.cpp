/*
 * Ties InputQueue::Apply to the Input step of the frame.
 */
#include "engine/Register.h"

#include "engine/platform/Input.h"

namespace Engine {

void RegisterPlatform(Registry& registry) {
    registry.AddStep(FrameStep::Input, InputQueue::Apply);
}

} // namespace Engine
