#pragma once

#include "engine/scene/Editable.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;

/// One behaviour of an object. An exception ends only the hook that threw it.
class Component : public Editable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Ref<Object> GetObject() const { return _object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Takes this component alone off its object, at the end of the frame.
    void Remove();

    /// A component's routines end when it is destroyed; hiding it does not stop them.
    RoutineHandle StartRoutine(Routine routine) { return Engine::StartRoutine(this, std::move(routine)); }
    RoutineHandle StartDelayed(Wait wait, std::function<void()> callback) {
        return Engine::StartDelayed(this, wait, std::move(callback));
    }
    void StopAllRoutines() { StopRoutines(this); }

    /// Hooks of a lower order run first; equal ones run in hierarchy order, or for updates in order of enabling.
    virtual int ExecutionOrder() const { return 0; }

    // Contacts of a collider on this object. A contact is a trigger contact when either collider is a trigger.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(Ref<Collider> /*other*/) {}
    virtual void OnCollisionStay(Ref<Collider> /*other*/) {}
    virtual void OnCollisionExit(Ref<Collider> /*other*/) {}

protected:
    /// Once, when the object is first active in the hierarchy, also for a component that is switched off.
    virtual void OnCreate() {}
    /// Each time it becomes active and enabled; the first time, straight after OnCreate.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    /// Every frame, at any game speed. An override does not call this one.
    virtual void OnUpdate() { _hasUpdate = false; }
    /// The world transform has changed since it was last read. Only take note: the change is still under way.
    virtual void OnMoved() {}
    virtual void OnDisable() {}
    /// Only when OnCreate has run.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    /// Runs the hooks that bring the component in line with its own switch and its object's.
    void Reconcile();
    void Finish();
    void CallHook(void (Component::*hook)());

    Object* _object = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _hasUpdate = true;
    bool _isListedForUpdate = false;
};

} // namespace Engine
