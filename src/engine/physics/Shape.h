#pragma once

#include <optional>

#include "engine/scene/Math.h"

namespace Engine {

/// A circle or a turned box in the world. A negative size counts as its magnitude, and one of 0 as a point or a line.
class Shape {
public:
    static Shape Circle(Vec2 center, float radius);
    /// `right` is the direction of its width, of any length.
    static Shape Box(Vec2 center, Vec2 size, Vec2 right = {1, 0});

    const Rect& Bounds() const { return _bounds; }
    /// Shapes whose bounds only share an edge, as those of neighbouring cells do, do not overlap.
    bool Overlaps(const Shape& other) const;
    /// How far a ray along a unit direction travels before it meets the shape: 0 when it starts inside.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    friend class Geometry;

    Rect _bounds;
    Vec2 _center{0};
    /// A circle's radius is in both.
    Vec2 _halfSize{0};
    Vec2 _right{1, 0};
    bool _isCircle = true;
};

} // namespace Engine
