#pragma once

#include <optional>

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of everything that is drawn in the world. A higher `order` is in front; equal ones follow the hierarchy.
/// Below an Overlay it is left to that overlay, which paints it in its turn.
class WorldGraphic : public Component {
public:
    void Describe(Fields& fields) override;

    /// The painter's origin is the object, and it counts in the pixels of pictures: PixelsPerUnit to a unit of the
    /// world, one to a pixel of an overlay. Painting changes no game state.
    virtual void Paint(const Painter& painter) const = 0;
    /// What it covers, in the same pixels.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

    /// From those pixels to the screen's.
    Affine ToScreen() const;
    std::optional<Rect> ScreenBounds() const;

    int order = 0;

protected:
    /// The pixels of a picture to one unit of the object's position.
    float PixelScale() const;
};

/// Makes the graphics on and below its object sort as one, at its own order; theirs count only among themselves.
class SortingGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    int order = 0;
    /// An outermost group is then painted after every overlay: for what the finger carries out of the interface.
    bool overCanvas = false;
};

/// Base of what is painted over the whole world in screen pixels, such as a canvas. It paints all that is below its
/// object, except for other overlays. A higher `order` is in front; equal ones follow the hierarchy.
class Overlay : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Paint(const Painter& screen) const = 0;

    int order = 0;
};

/// Paints the world as the main camera sees it, and then the overlays.
void PaintScene(const Painter& screen);

} // namespace Engine
