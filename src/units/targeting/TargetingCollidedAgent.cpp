/*
 * Finds one unit in touch with the user's sensor. A start first looks at the present overlaps; if
 * none holds a unit, it keeps the callback and subscribes to the sensor's enter event, and OnEnter
 * completes the search.
 */
#include "units/targeting/TargetingCollidedAgent.h"

namespace Tarnwick::Brennova::UnitBehavior {

Ref<ColliderHelper> TargetingCollidedAgent::GetCollider() {
    if (!_colliderHelper) {
        _colliderHelper = ColliderHelper::FindOrAdd(_user, _template);
    }
    return _colliderHelper;
}

void TargetingCollidedAgent::StartTargeting(TargetsCallback targetsAcquired) {
    // Drops an earlier subscription, so a repeated start cannot leave two behind.
    StopTargeting();
    _hasTarget = false;
    for (const Ref<Object>& other : GetCollider()->OverlapCollider(_layerMask)) {
        if (const auto agent = other->Get<ICombatAgent>()) {
            Deliver({agent}, targetsAcquired);
            return;
        }
    }
    _targetsAcquired = std::move(targetsAcquired);
    _colliderHelper->TriggerEnter2D.Subscribe(this, &TargetingCollidedAgent::OnEnter);
    OnTargetNotFound();
}

void TargetingCollidedAgent::StopTargeting() {
    if (_colliderHelper) {
        _colliderHelper->TriggerEnter2D.Unsubscribe(this);
    }
}

void TargetingCollidedAgent::OnEnter(Ref<Object> other) {
    // An entrant on another layer or without an agent is passed over, and the subscription stays.
    const auto agent = other->Get<ICombatAgent>();
    if (agent && _layerMask.Contains(other->GetLayer())) {
        // Let go first: the callback may start the next search.
        StopTargeting();
        // The stored callback is taken out first, so one that a new search stores during the call
        // survives.
        Deliver({agent}, std::exchange(_targetsAcquired, {}));
    }
}

void TargetingCollidedAgentSO::Describe(Fields& fields) {
    TargetingStrategySO::Describe(fields);
    fields("_template", _template);
}

std::unique_ptr<ITargetingStrategy> TargetingCollidedAgentSO::GetStrategy(IActor& actor) const {
    // Make sets the user, which GetCollider needs to find or add the sensor.
    auto strategy = Make(actor, _template);
    // Now, so that the sensor is in place before the first search.
    strategy->GetCollider();
    return strategy;
}

} // namespace Tarnwick::Brennova::UnitBehavior
