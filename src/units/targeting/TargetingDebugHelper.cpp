/*
 * Draws outlines as closed runs of straight debug lines.
 */
#include "units/targeting/TargetingDebugHelper.h"

namespace Tarnwick::Brennova::UnitBehavior::TargetingDebugHelper {

void DrawCircle(Vec2 center, float radius, int segments, Color color) {
    if (radius <= 0 || !DebugLines::IsShown) {
        return;
    }
    // With 15 segments the corners lie 24 degrees apart, and corner 15, at 360 degrees, closes the
    // ring.
    const auto corner = [&](int index) { return center + Rotated({radius, 0}, 360.0f * index / segments); };
    for (int index = 0; index < segments; ++index) {
        DebugLines::Draw(corner(index), corner(index + 1), color);
    }
}

void DrawBox(Vec2 center, float degrees, Vec2 scale, Color color) {
    // The corners span one unit round the origin, so the scale is the full width and height, not
    // the half.
    const std::array<Vec2, 4> corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    const Affine place = Affine::From(center, degrees, scale);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins corner 3 back to corner 0.
        DebugLines::Draw(place * corners[index], place * corners[(index + 1) % corners.size()], color);
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior::TargetingDebugHelper
