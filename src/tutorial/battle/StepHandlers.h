#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// Reports a step as passed, once, when its object is hidden or destroyed. A scene that unloads passes no step.
class FTUEStepHandler final : public Component {
public:
    Event<> StepPassed;

private:
    void OnDisable() override { GetObject()->Destroy(); }
    void OnDestroy() override;
};

/// A trigger zone that switches itself off at its first contact.
class OneContactZone : public Component {
public:
    bool IsInvoked() const { return _isInvoked; }

protected:
    void Close();

private:
    bool _isInvoked = false;
};

/// The line whose crossing tells that the enemies have arrived.
class Step9Handler final : public OneContactZone {
public:
    Event<> Triggered;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// The cell of the scripted spell: reports the first enemy to step in, and no other.
class Step13Handler final : public OneContactZone {
public:
    Event<Ref<Object>> Triggered;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

} // namespace Tarnwick::Brennova
