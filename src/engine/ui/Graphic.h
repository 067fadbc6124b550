#pragma once

#include "engine/content/RectNotation.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of all that a Canvas or a WorldCanvas paints. Later objects of the hierarchy are in front.
class Graphic : public Component {
public:
    Color color;
    /// Whether it takes touches, and so keeps them from what lies behind.
    bool raycastTarget = true;
    /// How far beyond its rectangle it takes them.
    Margin raycastPadding;

    /// The painter's origin is the object, and it counts in the pixels of its rectangle.
    virtual void Paint(const Painter& painter) const = 0;

    bool TakesTouchAt(Vec2 point) const;

    void Describe(Fields& fields) override;
};

} // namespace Engine
