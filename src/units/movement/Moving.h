#pragma once

#include "engine/animation/Tween.h"
#include "units/combat/ColliderHelper.h"
#include "units/combat/Strategies.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// Walks in a straight line, by a tween that repeats one step. The speed is read when that tween is built.
class MovingInConstantVelocity : public Tracked, public IMovingStrategy {
public:
    MovingInConstantVelocity(Vec2 direction, float timeInterval, Ease ease, Ref<Object> transform, SpeedDelegate speed);
    ~MovingInConstantVelocity() override { _tweener.Kill(); }

    Vec2 Velocity() const { return _direction * _moveSpeedDelegate(); }

    void OnStart(Callback callback) final { _start = std::move(callback); }
    void OnStop(Callback callback) final { _stop = std::move(callback); }

    void StartMoving() override { StartMoving(Velocity()); }
    /// A walk that is only paused keeps its own velocity.
    void StartMoving(Vec2 velocity) override;
    void StopMoving() override { _tweener.Pause(); }
    void Kill() override { _tweener.Kill(); }
    void SetDirection(Vec2 direction) final { _direction = direction; }

protected:
    /// Replaces the tween with a new, paused one.
    void BuildTween(Vec2 velocity);

    Tween _tweener;

private:
    Vec2 _direction;
    float _timeInterval;
    Ease _ease;
    Ref<Object> _transform;
    SpeedDelegate _moveSpeedDelegate;
    Callback _start;
    Callback _stop;
};

/// The same walk, which waits while its sensor touches something on the blocking layers.
/// When the way clears it goes on, even if it was stopped, but not if it was killed or never started.
class MovingInConstantVelocityWhenUnblocked final : public MovingInConstantVelocity {
public:
    MovingInConstantVelocityWhenUnblocked(Vec2 direction, float timeInterval, Ease ease, Ref<Object> transform,
                                          SpeedDelegate speed, Ref<ColliderHelper> colliderHelper, LayerMask layerMask);

    void StartMoving() override;
    /// Sets off whether the way is free or not.
    void StartMoving(Vec2 velocity) override;
    void StopMoving() override;
    void Kill() override;

private:
    void Renew(Vec2 velocity);
    Routine PlayWhenUnblocked();
    void OnBlockerEnter(Ref<Object> other);
    void OnBlockerExit(Ref<Object> other);

    LayerMask _layerMask;
    Ref<ColliderHelper> _colliderHelper;
    RoutineHandle _unblockCheck;
    bool _isUnderWay = false;
};

/// Gives an enemy a walk that nothing stops.
class MovingInConstantVelocitySO : public MovingStrategySO {
public:
    std::unique_ptr<IMovingStrategy> GetStrategy(Ref<Object> transform, SpeedDelegate speed) const override;

    void Describe(Fields& fields) override;
    void Check() const override;

protected:
    /// Its length scales the speed.
    Vec2 _direction{0, -1};
    /// The seconds of one step, over which the ease runs.
    float _timeInterval = 1;
    Ease _ease = Ease::Linear;
};

/// Gives an enemy a walk that stops at whatever stands in its way.
class MovingInConstantVelocityWhenUnblockedSO final : public MovingInConstantVelocitySO {
public:
    Engine::LayerMask LayerMask() const { return _layers; }

    std::unique_ptr<IMovingStrategy> GetStrategy(Ref<Object> transform, SpeedDelegate speed) const override;

    void Describe(Fields& fields) override;

private:
    /// For an enemy that has no sensor of its own.
    Template<ColliderHelper> _colliderHelperPrefab;
    Engine::LayerMask _layers;
};

} // namespace Tarnwick::Brennova::UnitBehavior
