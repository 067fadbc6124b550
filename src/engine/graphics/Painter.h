#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Sprite.h"

namespace Engine {

class Frame;
struct Patch;

/// How a picture is coloured.
struct Tint {
    Color color;
    /// Adds its light to what is behind instead of covering it.
    bool additive = false;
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
    bool Shows(const Rect& rect) const { return _alpha > 0 && _toScreen.Bounds(rect).Overlaps(_clip); }

    /// At its own size, with its pivot on the origin.
    void Draw(Sprite sprite, const Tint& tint = {}) const { Draw(sprite, sprite.Bounds(), tint); }
    /// `detailScale` scales the borders of a sliced sprite and the tiles of a tiled one.
    void Draw(Sprite sprite, const Rect& rect, const Tint& tint = {}, DrawMode mode = DrawMode::Simple,
              float detailScale = 1) const;
    /// Draws the share `amount` of the stretched sprite; `reversed` starts from the other side.
    void DrawFilled(Sprite sprite, const Rect& rect, const Tint& tint, FillMethod method, float amount,
                    bool reversed = false) const;

    // For text, which brings its own texels.
    Frame& GetFrame() const { return *_frame; }
    void DrawPatch(const Patch& patch, const Rect& rect, const Tint& tint) const;

private:
    /// A point of what is drawn, and the point of the atlas that it shows.
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };

    void DrawSliced(Sprite sprite, const Rect& rect, const Tint& tint, float borderScale) const;
    void DrawTiled(Sprite sprite, const Rect& rect, const Tint& tint, float tileScale) const;
    void DrawPiece(Sprite sprite, const Rect& source, const Rect& target, const Tint& tint) const;

    Frame* _frame;
    Affine _toScreen;
    Rect _clip;
    float _alpha = 1;
};

} // namespace Engine
