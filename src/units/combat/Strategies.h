#pragma once

#include <functional>
#include <memory>

#include "engine/content/Asset.h"
#include "units/combat/ICombatAgent.h"

namespace Tarnwick::Brennova::UnitBehavior {

using Callback = std::function<void()>;
using TargetsCallback = std::function<void(const Targets&)>;
using SpeedDelegate = std::function<float()>;

/// A strategy that considers only some physics layers.
class ILayered {
public:
    virtual ~ILayered() = default;

    virtual void SetLayer(LayerMask layers) = 0;
};

/// How a unit or a skill finds whom to act on.
class ITargetingStrategy : public ILayered {
public:
    /// Raised after a search pass that found nobody.
    Event<> TargetNotFound;

    /// The first target of the last successful search.
    virtual Ref<Object> CurrentTargetTransform() const = 0;
    virtual bool HasTarget() const = 0;

    virtual ITargetingStrategy& SetUser(Ref<Object> user) = 0;
    virtual ITargetingStrategy& SetStat(Ref<CharacterStat> stat) = 0;

    /// Calls back at most once, best target first, and perhaps before it returns. The callback may stop or restart it.
    virtual void StartTargeting(TargetsCallback targetsAcquired) = 0;
    virtual void StopTargeting() = 0;
};

/// How a unit delivers its basic attack. The callbacks may be empty.
class IEffectStrategy : public ILayered {
public:
    /// Raised when an attack is delivered.
    Event<> Executed;

    virtual void StartEffect(Ref<Object> attacker, const Targets& targets, Callback effectFinished) = 0;
    virtual void StopEffect(Ref<Object> attacker, Callback effectFinished) = 0;
};

/// How an enemy walks.
class IMovingStrategy {
public:
    virtual ~IMovingStrategy() = default;

    virtual void OnStart(Callback callback) = 0;
    virtual void OnStop(Callback callback) = 0;

    virtual void StartMoving() = 0;
    virtual void StartMoving(Vec2 velocity) = 0;
    virtual void StopMoving() = 0;
    /// Forgets the walk, so that the next one takes the speed and direction of that moment.
    virtual void Kill() = 0;
    virtual void SetDirection(Vec2 direction) = 0;
};

/// Makes each unit a targeting strategy of its own.
class TargetingStrategySO : public Asset {
public:
    virtual std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const = 0;

    void Describe(Fields& fields) override { fields("_layers", _layers)("_numOfTargets", _numOfTargets); }

protected:
    LayerMask _layers;
    int _numOfTargets = 1;
};

/// Makes each unit an attack strategy of its own.
class EffectStrategySO : public Asset {
public:
    virtual std::unique_ptr<IEffectStrategy> GetStrategy(IActor& actor) const = 0;
};

/// Makes each enemy a moving strategy of its own.
class MovingStrategySO : public Asset {
public:
    virtual std::unique_ptr<IMovingStrategy> GetStrategy(Ref<Object> transform, SpeedDelegate speed) const = 0;
};

} // namespace Tarnwick::Brennova::UnitBehavior
