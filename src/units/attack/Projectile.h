#pragma once

#include "engine/animation/Tween.h"
#include "units/Prelude.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// A shot in flight. It reports what it touches; whoever fired it deals the damage.
class Projectile final : public Component {
public:
    Event<Ref<Object>> Hit;

    /// A persistent shot passes through everything but PersistentObject, which Fire sets to the target.
    bool IsPersistent = false;
    Ref<Object> PersistentObject;
    /// Whether a homing shot ends when it arrives or loses its target.
    bool DestroyOnPosition = true;

    /// Takes the place of any flight under way.
    void Fire(Ref<Object> target, float speed, bool isHoming);
    void Fire(Vec2 targetPosition, float speed);
    /// Only an active shot reports contacts.
    void MarkActive(bool isActive) { _isActive = isActive; }

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnCollisionEnter(Ref<Collider> other) override;

    Routine Home(Ref<Object> target, float speed);
    void Touch(Ref<Object> other);
    void Report(Ref<Object> other);
    void Launch(Ref<Object> target);

    bool _isActive = false;
    RoutineHandle _homingFlight;
    Tween _straightFlight;
    Ref<Object> _target;
    bool _hasTouchedTarget = false;
};

} // namespace Tarnwick::Brennova::UnitBehavior
