#pragma once

#include "units/combat/ColliderHelper.h"
#include "units/targeting/Targeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// The first unit that touches the user's sensor, now or later.
class TargetingCollidedAgent final : public Targeting {
public:
    /// The template is for a user that carries no sensor.
    explicit TargetingCollidedAgent(Template<ColliderHelper> sensor = {}) : _template(sensor) {}

    Ref<ColliderHelper> GetCollider();

    void StartTargeting(TargetsCallback targetsAcquired) override;
    void StopTargeting() override;

private:
    void OnEnter(Ref<Object> other);

    Ref<ColliderHelper> _colliderHelper;
    TargetsCallback _targetsAcquired;
    Template<ColliderHelper> _template;
};

/// Gives a sensor to a unit that has none.
class TargetingCollidedAgentSO final : public TargetingAsset<TargetingCollidedAgent> {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override;

private:
    Template<ColliderHelper> _template;
};

} // namespace Tarnwick::Brennova::UnitBehavior
