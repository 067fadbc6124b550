/*
 * Searches a circle round the user for targets, in two ways. The closest-first rule outlines the
 * circle with red debug lines and leaves ranking, retries and delivery to RankedTargeting. The
 * take-everybody rule runs its own routine and hands over whoever it finds, without a limit by
 * _numOfTargets.
 */
#include "units/targeting/RadiusTargeting.h"

#include "engine/physics/Physics.h"
#include "units/targeting/TargetingDebugHelper.h"

namespace Tarnwick::Brennova::UnitBehavior {

void TargetingClosestWithinRadius::Describe(Fields& fields) {
    RankedTargeting::Describe(fields);
    fields("_range", _range)("_useUserRange", _useUserRange);
}

RankedTargeting::Colliders TargetingClosestWithinRadius::Query(Vec2 center, float radius) const {
    TargetingDebugHelper::DrawCircle(center, radius, 15, TargetingDebugHelper::Red);
    return RankedTargeting::Query(center, radius);
}

void TargetingAllWithinRadius::StartTargeting(TargetsCallback targetsAcquired) {
    _hasTarget = false;
    Poll(Search(std::move(targetsAcquired)));
}

Routine TargetingAllWithinRadius::Search(TargetsCallback targetsAcquired) {
    while (_user) {
        // Centre and range are read before the wait, so the search uses values one frame old. The
        // user is tested again because it may have gone meanwhile.
        const Vec2 center = _user->Position();
        const float radius = UserRange();
        co_await NextFrame();
        if (!_user || radius <= 0) {
            continue;
        }
        Targets all;
        for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius, _layerMask)) {
            if (const auto agent = collider->GetObject()->Get<ICombatAgent>()) {
                all.push_back(agent);
            }
        }
        if (!all.empty()) {
            Deliver(all, targetsAcquired);
            co_return;
        }
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior
