/*
 * Ties colliders to the space that searches them. Enabling enters a collider there, a move marks
 * its shape as out of date, and disabling takes it out and ends its contacts. The queries build
 * the world shape from the object's current transform, let the space find what overlaps, and drop
 * whatever is joined to the collider.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Space.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

Vec2 ScaleOf(const Affine& toWorld) {
    return {glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)};
}

} // namespace

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger)("offset", offset);
}

bool Collider::IsJoinedTo(const Collider& other) const {
    return GetObject()->IsWithin(*other.GetObject()) || other.GetObject()->IsWithin(*GetObject());
}

std::vector<Ref<Collider>> Collider::Overlaps(LayerMask layers) const {
    std::vector<Ref<Collider>> overlaps;
    if (_slot) {
        for (const Body* other : RunWide<Space>().Overlapping(WorldShape(), layers)) {
            if (!other->collider->isTrigger && !IsJoinedTo(*other->collider)) {
                overlaps.emplace_back(other->collider);
            }
        }
    }
    return overlaps;
}

bool Collider::IsTouchingLayers(LayerMask layers) const {
    // Narrows the caller's layers to those that the collider's own layer meets, which Overlaps
    // does not do.
    layers.bits &= RunWide<LayerTable>().TouchedBy(GetLayer()).bits;
    return _slot && std::ranges::any_of(RunWide<Space>().Overlapping(WorldShape(), layers),
                                        [this](const Body* other) { return !IsJoinedTo(*other->collider); });
}

void Collider::OnEnable() {
    RunWide<Space>().Add(*this);
}

void Collider::OnMoved() {
    if (_slot) {
        RunWide<Space>().NoteMoved(*this);
    }
}

void Collider::OnDisable() {
    // Leaves the space first, so that exit hooks no longer find this collider in a search, and its
    // serial of 0 keeps a running update from reporting it again.
    RunWide<Space>().Remove(*this);
    RunWide<Contacts>().EndAllOf(*this);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Shape CircleCollider::WorldShape() const {
    const Affine& toWorld = GetObject()->ToWorld();
    const Vec2 scale = ScaleOf(toWorld);
    // At scale (2, 3) a radius of 0.5 becomes 1.5.
    return Shape::Circle(toWorld * offset, radius * std::max(scale.x, scale.y));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Shape BoxCollider::WorldShape() const {
    const Affine& toWorld = GetObject()->ToWorld();
    // The lengths of the axes carry the scale, and the x axis carries the turn.
    return Shape::Box(toWorld * offset, size * ScaleOf(toWorld), toWorld.xAxis);
}

} // namespace Engine
