#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Paints the graphics below it over the world, and lets them take touches. World positions below it are screen
/// pixels. It fills the screen, unless it is inside another canvas and has a rectangle; then it only sorts what is
/// below it by its own `order`, outside any clip.
class Canvas final : public Overlay {
public:
    void Paint(const Painter& screen) const override;

    /// Before any hook that might measure a rectangle.
    int ExecutionOrder() const override { return -1000; }

private:
    void OnCreate() override;
};

/// Paints the graphics on and below its object in the world, at its `order`. Rectangles below it count in pixels,
/// PixelsPerUnit to a unit. They take no touches.
class WorldCanvas final : public WorldGraphic {
public:
    void Paint(const Painter& painter) const override;
};

/// Cuts off what is on and below its object at the edges of its rectangle, for the eye and for touches.
class RectClip final : public Component {};

/// Where the rectangle of an object on either kind of canvas is on the screen.
Rect ScreenRect(const Object& object);

} // namespace Engine
