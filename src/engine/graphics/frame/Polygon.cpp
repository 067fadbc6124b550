/*
 * Cuts a textured quad down by half planes, moving the texel coordinates along with the corners so
 * that what remains shows the same part of the picture.
 */
#include "engine/graphics/frame/Polygon.h"

#include <algorithm>
#include <utility>

namespace Engine {

// When a cut has left no corners, this is a rectangle without area at a leftover position, which
// IsEmpty recognises.
Rect Polygon::Bounds() const {
    Rect bounds{_corners[0].position, _corners[0].position};
    for (const Corner& corner : Corners()) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

void Polygon::Transform(const Affine& affine) {
    for (Corner& corner : std::span(_corners.data(), _count)) {
        corner.position = affine * corner.position;
    }
}

// Walks the edges of a copy, since the corners are rewritten from the front.
void Polygon::Keep(const HalfPlane& side) {
    const auto before = _corners;
    const std::size_t count = std::exchange(_count, 0);
    const auto add = [this](const Corner& corner) {
        if (_count < _corners.size()) {
            _corners[_count++] = corner;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        const float fromDepth = glm::dot(from.position - side.point, side.normal);
        const float toDepth = glm::dot(to.position - side.point, side.normal);
        if (fromDepth >= 0) {
            add(from);
        }
        // Only an edge whose ends lie strictly on opposite sides gains a corner: depths 3 and -1
        // give t = 3 / 4. An end on the line has depth 0 and is kept as it is, not doubled.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            add({glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t)});
        }
    }
}

void Polygon::Keep(const Rect& rect) {
    if (!std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.position); })) {
        for (const HalfPlane& side :
             {HalfPlane{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}) {
            Keep(side);
        }
    }
}

} // namespace Engine
