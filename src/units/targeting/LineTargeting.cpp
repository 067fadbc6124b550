/*
 * Collects the candidates for rules that look along a line: a box for the lanes, a ray for
 * TargetingClosestByRaycast. The distance function and order go to RankedTargeting in the
 * constructors, so Query returns its colliders unsorted.
 */
#include "units/targeting/LineTargeting.h"

#include "engine/physics/Physics.h"
#include "units/targeting/TargetingDebugHelper.h"

namespace Tarnwick::Brennova::UnitBehavior {

// Distance is measured along the lane only, so standing off its middle does not make a unit rank
// as farther.
LaneTargeting::LaneTargeting(Axis along, float cellSize)
    : RankedTargeting(along == X ? DistanceAlong<X> : DistanceAlong<Y>, Direction::Ascending), _along(along),
      _cellSize(cellSize) {}

void LaneTargeting::Describe(Fields& fields) {
    RankedTargeting::Describe(fields);
    fields("_cellSize", _cellSize);
}

RankedTargeting::Colliders LaneTargeting::Query(Vec2 center, float radius) const {
    Vec2 size(_cellSize);
    // The radius reaches both ways from the center: a radius of 3 and a cell size of 1 make a box
    // of 6 by 1.
    size[_along] = 2 * radius;
    TargetingDebugHelper::DrawBox(center, 0, size, TargetingDebugHelper::Red);

    // A body in the next lane can reach into this one; where the unit stands decides.
    const Axis across = _along == X ? Y : X;
    Colliders colliders = Physics::OverlapBox(center, size, 0, _layerMask);
    // Exactly half a cell off still counts as inside: with a cell size of 1, an offset of 0.5
    // stays and 0.6 goes.
    std::erase_if(colliders, [&](const Ref<Collider>& collider) {
        return std::abs(collider->GetObject()->Position()[across] - center[across]) > _cellSize / 2;
    });
    return colliders;
}

RankedTargeting::Colliders TargetingClosestByRaycast::Query(Vec2 center, float radius) const {
    constexpr float ShortestRay = 0.00001f;
    // Normalizing a zero vector divides by zero, so an unset ray becomes a zero direction instead.
    const Vec2 direction = glm::length(_ray) > ShortestRay ? glm::normalize(_ray) : Vec2(0);
    DebugLines::Draw(center, center + direction * radius, TargetingDebugHelper::Yellow);

    Colliders colliders;
    for (const Physics::RayHit& hit : Physics::RaycastAll(center, direction, radius, _layerMask)) {
        colliders.push_back(hit.collider);
    }
    return colliders;
}

void TargetingClosestByRaycastSO::Describe(Fields& fields) {
    TargetingStrategySO::Describe(fields);
    fields("_ray", _ray);
}

std::unique_ptr<ITargetingStrategy> TargetingClosestByRaycastSO::GetStrategy(IActor& actor) const {
    auto strategy = Make(actor, _ray);
    strategy->SetNumOfTargets(1);
    return strategy;
}

} // namespace Tarnwick::Brennova::UnitBehavior
