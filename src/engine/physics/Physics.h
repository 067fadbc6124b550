#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// Searches among the active colliders, where they stand at this moment.
namespace Engine::Physics {

/// Solid and trigger colliders alike, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers);

struct RayHit {
    Ref<Collider> collider;
    float distance = 0;
};

/// The solid colliders along a ray, nearest first. One round the origin is hit at distance 0, and a ray without a
/// direction hits only those.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers);

} // namespace Engine::Physics
