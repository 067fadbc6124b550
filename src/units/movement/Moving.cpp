/*
 * Moves an object by a looping tween whose single step is velocity times interval. The plain walk
 * builds its tween paused and reuses it until it is killed. The unblocked walk builds a fresh
 * tween at every start, then lets a short routine decide whether to play it. Its sensor events
 * pause the tween when a blocker arrives and start the walk again when one leaves. The two asset
 * classes check and hold the settings, and make a new strategy for each request.
 */
#include "units/movement/Moving.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::UnitBehavior {

MovingInConstantVelocity::MovingInConstantVelocity(Vec2 direction, float timeInterval, Ease ease, Ref<Object> transform,
                                                   SpeedDelegate speed)
    : _direction(direction), _timeInterval(timeInterval), _ease(ease), _transform(transform),
      _moveSpeedDelegate(std::move(speed)) {
    // Calls the speed delegate at once, so it must be ready to answer when the walk is
    // constructed.
    BuildTween(Velocity());
}

void MovingInConstantVelocity::StartMoving(Vec2 velocity) {
    if (!_tweener.IsAlive()) {
        BuildTween(velocity);
    }
    _tweener.Play();
}

void MovingInConstantVelocity::BuildTween(Vec2 velocity) {
    const auto callIfSet = [](const Callback& callback) {
        // Holds a reference to the member, not a copy. The tween is first built before OnStart or
        // OnStop can be called, and a callback set later must still be found.
        return [&callback] {
            if (callback) {
                callback();
            }
        };
    };
    // The tween loops forever, so the old one has to end before its handle is overwritten, or both
    // would move the object.
    _tweener.Kill();
    // With direction (0, -1), speed 3 and an interval of 0.5, one step is (0, -1.5) in half a
    // second. The interval changes the rhythm of the ease, not the average speed.
    _tweener = Tweens::MoveBy(_transform, velocity * _timeInterval, _timeInterval)
                   .SetEase(_ease)
                   .SetLoops(Tween::Forever)
                   .Pause()
                   .OnStart(this, callIfSet(_start))
                   .OnPause(this, callIfSet(_stop));
}

MovingInConstantVelocityWhenUnblocked::MovingInConstantVelocityWhenUnblocked(Vec2 direction, float timeInterval,
                                                                             Ease ease, Ref<Object> transform,
                                                                             SpeedDelegate speed,
                                                                             Ref<ColliderHelper> colliderHelper,
                                                                             LayerMask layerMask)
    : MovingInConstantVelocity(direction, timeInterval, ease, transform, std::move(speed)), _layerMask(layerMask),
      _colliderHelper(colliderHelper) {
    colliderHelper->TriggerEnter2D.Subscribe(this, &MovingInConstantVelocityWhenUnblocked::OnBlockerEnter);
    colliderHelper->TriggerExit2D.Subscribe(this, &MovingInConstantVelocityWhenUnblocked::OnBlockerExit);
}

void MovingInConstantVelocityWhenUnblocked::StartMoving() {
    // Unlike the plain walk, this reads the speed again even after a mere pause.
    Renew(Velocity());
    _unblockCheck = StartRoutine(this, PlayWhenUnblocked());
}

void MovingInConstantVelocityWhenUnblocked::StartMoving(Vec2 velocity) {
    Renew(velocity);
    _tweener.Play();
}

void MovingInConstantVelocityWhenUnblocked::StopMoving() {
    // A check still waiting for the next frame would otherwise play the tween after the stop.
    _unblockCheck.Stop();
    MovingInConstantVelocity::StopMoving();
}

void MovingInConstantVelocityWhenUnblocked::Kill() {
    // Keeps a later blocker exit from starting the walk again. StopMoving leaves the flag set.
    _isUnderWay = false;
    _unblockCheck.Stop();
    MovingInConstantVelocity::Kill();
}

void MovingInConstantVelocityWhenUnblocked::Renew(Vec2 velocity) {
    _isUnderWay = true;
    _unblockCheck.Stop();
    BuildTween(velocity);
}

Routine MovingInConstantVelocityWhenUnblocked::PlayWhenUnblocked() {
    // A blocker that has just died is still there until the end of the frame.
    constexpr int Frames = 2;
    // Looks once now and once in the next frame. If the way is still blocked, the tween stays
    // paused until OnBlockerExit starts a new check.
    for (int frame = 0; frame < Frames && _colliderHelper; ++frame) {
        if (!_colliderHelper->IsTouchingLayers(_layerMask)) {
            _tweener.Play();
            co_return;
        }
        co_await NextFrame();
    }
}

void MovingInConstantVelocityWhenUnblocked::OnBlockerEnter(Ref<Object> other) {
    if (_layerMask.Contains(other->GetLayer())) {
        _tweener.Pause();
    }
}

void MovingInConstantVelocityWhenUnblocked::OnBlockerExit(Ref<Object> other) {
    if (_isUnderWay && _layerMask.Contains(other->GetLayer())) {
        // Goes through the check instead of playing directly, because a second blocker may still
        // be touching the sensor.
        StartMoving();
    }
}

std::unique_ptr<IMovingStrategy> MovingInConstantVelocitySO::GetStrategy(Ref<Object> transform,
                                                                         SpeedDelegate speed) const {
    return std::make_unique<MovingInConstantVelocity>(_direction, _timeInterval, _ease, transform, std::move(speed));
}

void MovingInConstantVelocitySO::Describe(Fields& fields) {
    fields("_direction", _direction)("_timeInterval", _timeInterval)("_ease", _ease);
}

void MovingInConstantVelocitySO::Check() const {
    // The interval is the tween's duration, so a step needs a positive one.
    if (_timeInterval <= 0) {
        throw std::invalid_argument("_timeInterval must be above 0");
    }
}

std::unique_ptr<IMovingStrategy> MovingInConstantVelocityWhenUnblockedSO::GetStrategy(Ref<Object> transform,
                                                                                      SpeedDelegate speed) const {
    return std::make_unique<MovingInConstantVelocityWhenUnblocked>(
        _direction, _timeInterval, _ease, transform, std::move(speed),
        ColliderHelper::FindOrAdd(transform, _colliderHelperPrefab), _layers);
}

void MovingInConstantVelocityWhenUnblockedSO::Describe(Fields& fields) {
    MovingInConstantVelocitySO::Describe(fields);
    fields("_colliderHelperPrefab", _colliderHelperPrefab)("_layers", _layers);
}

} // namespace Tarnwick::Brennova::UnitBehavior
