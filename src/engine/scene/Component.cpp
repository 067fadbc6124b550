/*
 * Compares the state a component should have with the one it last reported, and runs the hooks
 * that close the gap. SetEnabled and Finish only change a flag and leave the choice to Reconcile.
 * Hooks go through CallHook, which logs a std::exception instead of passing it on.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Names.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_object) {
        Reconcile();
    }
}

void Component::Remove() {
    World::Current().Doom(this);
}

void Component::Reconcile() {
    if (!_isCreated && !_isFinished && _object->IsActiveInHierarchy()) {
        _isCreated = true;
        CallHook(&Component::OnCreate);
    }
    const bool shouldRun = _isEnabled && !_isFinished && _object->IsActiveInHierarchy();
    if (shouldRun != _isRunning) {
        // Stored before the hook runs, so a hook that calls SetEnabled re-enters Reconcile with
        // the current state.
        _isRunning = shouldRun;
        if (shouldRun) {
            World::Current().Enlist(*this);
        }
        CallHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
    }
}

void Component::Finish() {
    // With the flag up first, Reconcile can only disable, so OnDisable comes before OnDestroy.
    if (!std::exchange(_isFinished, true)) {
        Reconcile();
        if (_isCreated) {
            CallHook(&Component::OnDestroy);
        }
    }
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Error("{} on {}: {}", ClassName(typeid(*this)), _object->Path(), failure.what());
    }
}

} // namespace Engine
