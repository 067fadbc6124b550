#pragma once

#include <span>

#include "engine/graphics/Sprite.h"

namespace Engine {

class Frame;
class Polygon;
struct HalfPlane;
struct Patch;

/// How a picture is coloured.
struct Tint {
    Color color;
    /// How far the picture is washed to white, from 0 to 1.
    float flash = 0;
};

/// How a sprite covers a rectangle: stretched whole, stretched between its borders, or repeated from the lower left.
enum class DrawMode { Simple, Sliced, Tiled };

/// Which way a filled picture grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// Paints into a frame. It is a small value: each `With` gives a changed copy to hand down, and nothing is ever undone.
/// The empty sprite is plain white.
class Painter {
public:
    explicit Painter(Frame& frame);

    /// `toScreen` maps what is drawn to screen pixels.
    [[nodiscard]] Painter WithTransform(const Affine& toScreen) const;
    /// Draws in a space inside the present one.
    [[nodiscard]] Painter WithLocal(const Affine& inner) const { return WithTransform(_toScreen * inner); }
    /// Narrows the clip to a rectangle of the screen.
    [[nodiscard]] Painter WithClip(const Rect& onScreen) const;
    /// Multiplies the alpha.
    [[nodiscard]] Painter WithAlpha(float alpha) const;

    const Affine& Transform() const { return _toScreen; }
    /// False when nothing inside that rectangle could be seen.
    bool Shows(const Rect& rect, const Tint& tint = {}) const;

    /// At its own size, with its pivot on the origin.
    void Draw(Sprite sprite, const Tint& tint = {}) const { Draw(sprite, sprite.Bounds(), tint); }
    /// `detailScale` scales the borders of a sliced sprite and the tiles of a tiled one.
    void Draw(Sprite sprite, const Rect& rect, const Tint& tint = {}, DrawMode mode = DrawMode::Simple,
              float detailScale = 1) const;
    /// Draws the share `amount` of the stretched sprite.
    void DrawFilled(Sprite sprite, const Rect& rect, const Tint& tint, FillMethod method, float amount) const;
    /// The sprite runs upwards from one point to the other, and is scaled to the width.
    void DrawLine(Sprite sprite, Vec2 from, Vec2 to, float width, const Tint& tint,
                  DrawMode mode = DrawMode::Simple) const;

    // For text, which brings its own texels.
    Frame& GetFrame() const { return *_frame; }
    /// The pixels of the device to one of those drawn.
    float DeviceScale() const;
    void DrawPatch(const Patch& patch, const Rect& rect, const Tint& tint) const;

private:
    class Brush;

    void DrawStretched(Sprite sprite, const Rect& rect, const Tint& tint, std::span<const HalfPlane> cuts) const;
    /// Tells the frame that opaque texels are about to be drawn there.
    void Cover(const Rect& rect, const Tint& tint) const;
    void Fill(Polygon polygon, std::span<const HalfPlane> cuts, const Tint& tint, bool isOpaque) const;

    Frame* _frame;
    Affine _toScreen;
    Rect _clip;
    float _alpha = 1;
};

} // namespace Engine
