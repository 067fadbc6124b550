#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape that follows its object and lies on its object's layer. It reports contacts and never pushes anything.
///
/// Contacts go to the enabled components of the collider's own object. A collider that is switched off, hidden or
/// destroyed ends its contacts there and then, on both sides. It never meets a collider of its own object, nor of
/// one above or below it. A new size or offset counts from the next move or the next frame's contacts.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0};

    void Describe(Fields& fields) override;

    Layer GetLayer() const { return GetObject()->GetLayer(); }
    virtual Shape WorldShape() const = 0;
    /// Whether the two are parts of one thing, such as a unit and the sensor below it.
    bool IsJoinedTo(const Collider& other) const;

    /// The solid colliders on these layers that overlap this one now, in the order in which they were enabled.
    std::vector<Ref<Collider>> Overlaps(LayerMask layers) const;
    /// Whether it overlaps now a collider, solid or trigger, on one of these layers that its own layer meets.
    bool IsTouchingLayers(LayerMask layers) const;

private:
    friend class Space;

    void OnEnable() final;
    void OnMoved() final;
    void OnDisable() final;

    /// Its place in the space while it is active and enabled.
    std::optional<std::size_t> _slot;
};

/// A round collider. Under an uneven scale it grows by the larger factor.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;
    Shape WorldShape() const override;
};

/// A rectangular collider, which turns with its object.
class BoxCollider final : public Collider {
public:
    Vec2 size{1};

    void Describe(Fields& fields) override;
    Shape WorldShape() const override;
};

} // namespace Engine
