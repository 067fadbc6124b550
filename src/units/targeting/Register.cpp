/*
 * Adds the targeting types to a registry in two lists: assets, which build a strategy for a given
 * actor, and the rules themselves, which can be held directly.
 */
#include "units/targeting/Register.h"

#include "units/targeting/ImmediateTargeting.h"
#include "units/targeting/LineTargeting.h"
#include "units/targeting/RadiusTargeting.h"
#include "units/targeting/TargetingCollidedAgent.h"
#include "units/targeting/TargetingWithinGrid.h"

namespace Tarnwick::Brennova::UnitBehavior {

// The lists do not mirror each other. The raycast, collided-agent and grid rules are added just as
// assets, while TargetingSelf and TargetingNone appear just as rules. An asset and its rule are
// separate entries, so adding one does not add the other.
void RegisterTargeting(Registry& registry) {
    // The assets, for units.
    registry.Add<TargetingClosestWithinRadiusSO, TargetingFarthestInRangeSO, TargetingAllWithinRadiusSO,
                 TargetingHighestAttackDamageInRangeSO, TargetingLowestAttackDamageInRangeSO,
                 TargetingHighestHPInRangeSO, TargetingLowestHPInRangeSO, TargetingHighestMovementSpeedInRangeSO,
                 TargetingLowestMovementSpeedInRangeSO, TargetingNearestInSameColumnSO, TargetingNearestInSameRowSO,
                 TargetingClosestByRaycastSO, TargetingCollidedAgentSO, TargetingWithinGridSO, TargetingInactiveSO>();
    // The rules that a skill effect may hold.
    registry.Add<TargetingClosestWithinRadius, TargetingFarthestInRange, TargetingAllWithinRadius,
                 TargetingHighestAttackDamageInRange, TargetingLowestAttackDamageInRange, TargetingHighestHPInRange,
                 TargetingLowestHPInRange, TargetingHighestMovementSpeedInRange, TargetingLowestMovementSpeedInRange,
                 TargetingNearestInSameColumn, TargetingNearestInSameRow, TargetingInactive, TargetingSelf,
                 TargetingNone>();
}

} // namespace Tarnwick::Brennova::UnitBehavior
