/*
 * Registers the two collider types and has the contacts updated in the frame's contacts step.
 */
#include "engine/Register.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Run.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<CircleCollider, BoxCollider>();
    registry.AddStep(FrameStep::Contacts, [] { RunWide<Contacts>().Update(); });
}

} // namespace Engine
