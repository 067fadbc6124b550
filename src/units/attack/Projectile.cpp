/*
 * Flies a shot at a target, either homing frame by frame or in a straight tween, and raises Hit
 * for what it touches. Both kinds of flight begin with Launch, which ends the previous flight and
 * resets the contact state. Physics contacts and the homing routine's own arrival test meet in
 * Report, which passes on the target only once per launch.
 */
#include "units/attack/Projectile.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"

namespace Tarnwick::Brennova::UnitBehavior {

namespace {

constexpr float ArrivalDistance = 0.001f;

} // namespace

void Projectile::Fire(Ref<Object> target, float speed, bool isHoming) {
    if (IsPersistent) {
        PersistentObject = target;
    }
    if (isHoming) {
        Launch(target);
        _homingFlight = StartRoutine(Home(target, speed));
    } else {
        // The position is read once, so a straight shot does not follow a target that moves.
        Fire(target->Position(), speed);
    }
}

void Projectile::Fire(Vec2 targetPosition, float speed) {
    Launch(nullptr);
    _straightFlight =
        Tweens::Move(GetObject(), targetPosition, PerSecond{speed}).SetEase(Ease::Linear).OnComplete(this, [this] {
            GetObject()->Destroy();
        });
}

void Projectile::Launch(Ref<Object> target) {
    // An old flight left running would keep moving the object, and the old tween would destroy it
    // on completion.
    _homingFlight.Stop();
    _straightFlight.Kill();
    _target = target;
    _hasTouchedTarget = false;
    _isActive = true;
}

Routine Projectile::Home(Ref<Object> target, float speed) {
    const Ref<Object> self = GetObject();
    Vec2 offset = target->Position() - self->Position();
    while (glm::length(offset) > ArrivalDistance) {
        // An angle of 90 becomes rotation 0, as art drawn pointing up needs.
        self->SetRotation(AngleOf(offset) - 90);
        co_await NextFrame();
        // The target may have been destroyed during the wait, so this comes before its position is
        // read.
        if (!target) {
            break;
        }
        const float step = glm::clamp(Time::Delta() * speed, 0.0f, glm::length(offset));
        const Vec2 way = target->Position() - self->Position();
        // A step of 0.5 with 0.3 left to go lands exactly on the target instead of overshooting.
        // This branch also keeps a zero vector from normalize.
        self->SetPosition(glm::length(way) <= step ? target->Position()
                                                   : self->Position() + glm::normalize(way) * step);
        offset = target->Position() - self->Position();

        // In a long frame the target can walk out from under a shot that has landed, before contacts are looked for.
        if (glm::length(offset) <= ArrivalDistance) {
            Touch(target);
            // A Hit listener may have launched the shot anew. This flight must then end without
            // destroying the object.
            if (!_homingFlight.IsRunning() || _target != target) {
                co_return;
            }
        }
    }
    if (DestroyOnPosition) {
        self->Destroy();
    }
}

void Projectile::OnTriggerEnter(Ref<Collider> other) {
    Touch(other->GetObject());
}

void Projectile::OnCollisionEnter(Ref<Collider> other) {
    // Unlike Touch, this does not filter by PersistentObject.
    if (_isActive) {
        Report(other->GetObject());
    }
}

void Projectile::Touch(Ref<Object> other) {
    if (_isActive && (!IsPersistent || other == PersistentObject)) {
        Log::Info("[INFO] {} Collided with {}", GetObject()->Name(), other->Name());
        Report(other);
    }
}

void Projectile::Report(Ref<Object> other) {
    // The exchange sets the flag on the first contact with the target, so arrival and a physics
    // contact together raise one Hit. Other objects are reported each time.
    if (other != _target || !std::exchange(_hasTouchedTarget, true)) {
        Hit.Raise(other);
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior
