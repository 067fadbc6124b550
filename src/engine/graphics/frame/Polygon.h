#pragma once

#include <array>
#include <span>

#include "engine/scene/Math.h"

namespace Engine {

inline bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline float AreaOf(const Rect& rect) {
    return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The side of a line to which its normal points.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// A textured quad, and what is left of it after cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };

    /// `first` and `last` are the texels at the rectangle's min and max.
    Polygon(const Rect& rect, Vec2 first, Vec2 last)
        : _corners{{{rect.min, first},
                    {{rect.max.x, rect.min.y}, {last.x, first.y}},
                    {rect.max, last},
                    {{rect.min.x, rect.max.y}, {first.x, last.y}}}} {}

    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }
    Rect Bounds() const;

    void Transform(const Affine& affine);
    void Keep(const HalfPlane& side);
    void Keep(const Rect& rect);

private:
    /// Each cut adds one at most: a fill's two and a clip's four.
    std::array<Corner, 10> _corners;
    std::size_t _count = 4;
};

} // namespace Engine
