/*
 * Turns engine callbacks into tutorial events: an object's destruction passes a step, and a
 * contact reports that a zone was entered.
 */
#include "tutorial/battle/StepHandlers.h"

#include "engine/physics/Collider.h"

namespace Tarnwick::Brennova {

void FTUEStepHandler::OnDestroy() {
    if (!Scenes::IsUnloading()) {
        StepPassed.Raise();
    }
}

void OneContactZone::Close() {
    _isInvoked = true;
    GetObject()->Get<Collider>()->SetEnabled(false);
}

void Step9Handler::OnTriggerEnter(Ref<Collider> /*other*/) {
    Triggered.Raise();
    Close();
}

void Step13Handler::OnTriggerEnter(Ref<Collider> other) {
    // The flag turns away a contact that still arrives after the collider was disabled.
    if (!IsInvoked()) {
        Triggered.Raise(other->GetObject());
        Close();
    }
}

} // namespace Tarnwick::Brennova
