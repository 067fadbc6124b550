#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Placement.h"

namespace Engine {

struct Reader;

/// A place in a rectangle, in fractions: a name such as `top-left`, a point, or the four sides of a span.
struct Anchor {
    Rect span{Vec2(0.5f), Vec2(0.5f)};

    Vec2 Point() const { return span.Center(); }
    void Read(const Node& node, const Reader& reader);
};

/// Distances from a rectangle's edges: one for all, or [left, top, right, bottom].
struct Margin {
    Vec2 lowerLeft{0};
    Vec2 upperRight{0};

    Rect Inside(const Rect& rect) const { return {rect.min + lowerLeft, rect.max - upperRight}; }
    Rect Around(const Rect& rect) const { return {rect.min - lowerLeft, rect.max + upperRight}; }
    void Read(const Node& node, const Reader& reader);
};

/// Applies an object's `rect` entry. What the entry leaves out stays as it was.
void ReadRect(Placement& placement, const Node& node);

} // namespace Engine
