/*
 * Builds circles and boxes with ready bounds, and tests them against each other and against rays.
 * Pairs of circles are settled by their distance, other pairs by their bounds first and then by
 * Box2D, which also casts the rays.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

namespace {

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace

/// A shape as Box2D takes it.
class Geometry {
public:
    explicit Geometry(const Shape& shape) : _isCircle(shape._isCircle) {
        _circle.m_radius = shape._halfSize.x;
        // Unlike Set, SetAsBox takes a box without an area. The skin that polygons come with would make it larger.
        _box.SetAsBox(shape._halfSize.x, shape._halfSize.y);
        _box.m_radius = 0;
        place.p = ToBox2D(shape._center);
        // A unit direction is the cosine and sine of its angle, so it serves as Box2D's rotation
        // as it is.
        place.q.c = shape._right.x;
        place.q.s = shape._right.y;
    }

    const b2Shape* Outline() const { return _isCircle ? static_cast<const b2Shape*>(&_circle) : &_box; }

    b2Transform place;

private:
    b2CircleShape _circle;
    b2PolygonShape _box;
    bool _isCircle;
};

Shape Shape::Circle(Vec2 center, float radius) {
    Shape circle;
    circle._center = center;
    circle._halfSize = Vec2(std::abs(radius));
    circle._bounds = {center - circle._halfSize, center + circle._halfSize};
    return circle;
}

Shape Shape::Box(Vec2 center, Vec2 size, Vec2 right) {
    Shape box;
    box._isCircle = false;
    box._center = center;
    box._halfSize = glm::abs(size) * 0.5f;
    if (const float length = glm::length(right); length > 0) {
        box._right = right / length;
    }
    const Affine toWorld{box._right, {-box._right.y, box._right.x}, center};
    // A box of size (4, 2) whose right is (0, 1) gets bounds 2 wide and 4 high.
    box._bounds = toWorld.Bounds({-box._halfSize, box._halfSize});
    return box;
}

bool Shape::Overlaps(const Shape& other) const {
    // Nearly every test of a battle is between two circles, and the general one costs many times as much.
    if (_isCircle && other._isCircle) {
        const Vec2 apart = other._center - _center;
        const float reach = _halfSize.x + other._halfSize.x;
        // Compares squares, which saves the root. Circles that merely touch do not overlap: with
        // radii of 0.5 and centres 1 apart, 1 < 1 is false.
        return glm::dot(apart, apart) < reach * reach;
    }
    if (!_bounds.Overlaps(other._bounds)) {
        return false;
    }
    const Geometry first(*this);
    const Geometry second(other);
    return b2TestOverlap(first.Outline(), 0, second.Outline(), 0, first.place, second.place);
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction, float length) const {
    const Geometry geometry(*this);
    // Box2D's ray casts report no hit from inside a shape, so that case is settled first.
    if (geometry.Outline()->TestPoint(geometry.place, ToBox2D(origin))) {
        return 0;
    }
    // The second point lies one unit from the first, so Box2D's fraction is the distance itself:
    // from (0, 0) along (1, 0), a circle of radius 1 at (5, 0) is hit at 4.
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), length};
    b2RayCastOutput hit;
    if (geometry.Outline()->RayCast(&hit, ray, geometry.place, 0)) {
        return hit.fraction;
    }
    return std::nullopt;
}

} // namespace Engine
