/*
 * Answers single searches by asking the run's space for the bodies near a shape and handing out
 * references to their colliders.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Space.h"
#include "engine/scene/Run.h"

namespace Engine::Physics {

namespace {

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers) {
    // The list belongs to the space and is overwritten by the next search, so the result is a
    // copy.
    const std::vector<const Body*>& bodies = RunWide<Space>().Overlapping(shape, layers);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(bodies.size());
    for (const Body* body : bodies) {
        colliders.emplace_back(body->collider);
    }
    return colliders;
}

} // namespace

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlap(Shape::Circle(center, radius), layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return Overlap(Shape::Box(center, size, Rotated({1, 0}, degrees)), layers);
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    if (glm::length(direction) > 0) {
        direction = glm::normalize(direction);
    }
    std::vector<RayHit> hits;
    // The circle holds every point that the ray can reach, so it picks the candidates for the
    // exact test.
    for (const Body* body : RunWide<Space>().Overlapping(Shape::Circle(origin, length), layers)) {
        if (const auto distance =
                body->collider->isTrigger ? std::nullopt : body->shape.Raycast(origin, direction, length)) {
            hits.push_back({body->collider, *distance});
        }
    }
    // Stable, so that hits at the same distance keep the order of enabling.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace Engine::Physics
