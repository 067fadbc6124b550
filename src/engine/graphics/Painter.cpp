/*
 * Turns sprites, lines and partly filled pictures into polygons for the frame. A drawing call asks
 * Shows first, goes through a Brush when it has a sprite, and ends in Fill, which transforms the
 * polygon and clips it on the screen. Where texels are opaque, Cover announces the area to the
 * frame before Fill adds the polygon, and that order has to stay. The With methods copy the
 * painter, so its source stays as it was.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/Frame.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Smoothing blends two texels each way, so a sprite with more than that to a pixel is drawn from a halved copy.
constexpr float MostTexelsPerPixel = 2.1f;
constexpr int MostHalvings = 3;
constexpr float MostTiles = 4096;

} // namespace

/// Draws pieces of one sprite, all at the same resolution.
class Painter::Brush {
public:
    /// `scale` is about how many of the painter's pixels one of the sprite's will take.
    Brush(const Painter& painter, Sprite sprite, const Tint& tint, float scale)
        : _painter(painter), _sprite(sprite.Record()), _tint(tint) {
        Atlas& atlas = painter._frame->GetAtlas();
        // Texels are set against the sprite's own pixels, then the painter's, then the device's:
        // the product is how many device pixels one full-size texel covers.
        const float pixelsPerTexel = scale * painter.DeviceScale() * _sprite.trimmed.Size().x / _sprite.resolution.x;
        int halvings = 0;
        // At 0.2 pixels to a texel, 0.42 and 0.84 are below 1 and 1.68 is not, so two halvings are
        // taken.
        while (halvings < MostHalvings && pixelsPerTexel * (1 << halvings) * MostTexelsPerPixel < 1) {
            ++halvings;
        }
        // Smoothing draws in the texels round the solid part.
        const Vec2 blur = _sprite.trimmed.Size() / Vec2(_sprite.resolution) * static_cast<float>(2 << halvings);
        // The solid part shrinks by two texels of the chosen copy on each side, which is four
        // full-size ones after one halving. An opaque sprite has no clear texels within its
        // trimmed area to mix in, so it keeps its whole.
        _solid = IsOpaque() ? _sprite.solid : Rect{_sprite.solid.min + blur, _sprite.solid.max - blur};
        _patch = atlas.SpritePatch(_sprite, halvings, false);
        if (tint.flash > 0) {
            _silhouette = atlas.SpritePatch(_sprite, halvings, true);
        }
    }

    /// Stretches a rectangle of the sprite over the target.
    void Draw(const Rect& source, const Rect& target, std::span<const HalfPlane> cuts = {}) const {
        const Rect shown = Intersection(source, _sprite.trimmed);
        if (IsEmpty(shown) || IsEmpty(target)) {
            return;
        }
        const auto within = [](const Rect& whole, const Rect& part) {
            return Rect{(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
        };
        const auto onTarget = [&](const Rect& part) {
            const Rect share = within(source, part);
            // Mixing hits the target's corners exactly, so that no seam opens between pieces.
            return Rect{glm::mix(target.min, target.max, share.min), glm::mix(target.min, target.max, share.max)};
        };
        // A cut piece is no longer the rectangle that Cover would announce, so with cuts nothing
        // is announced.
        if (const Rect solid = Intersection(source, _solid); cuts.empty() && !IsEmpty(solid)) {
            _painter.Cover(onTarget(solid), _tint);
        }
        const Rect ofPatch = within(_sprite.trimmed, shown);
        const auto fill = [&](const Patch& patch, const Color& color) {
            _painter.Fill({onTarget(shown), patch.At(ofPatch.min), patch.At(ofPatch.max)}, cuts, {color}, IsOpaque());
        };
        fill(_patch, _tint.color);
        if (_tint.flash > 0) {
            fill(_silhouette, Color().WithAlpha(_tint.color.a * _tint.flash));
        }
    }

    // Cuts both rectangles at four marks an axis and stretches the nine cells onto each other.
    // With borders of 10 and 10, a border scale of 1 and a width of 15, the scale falls to 0.75
    // and the middle column is empty, which Draw skips.
    void DrawSliced(const Rect& rect, float borderScale) const {
        const Vec2 low(_sprite.border.left, _sprite.border.bottom);
        const Vec2 high(_sprite.border.right, _sprite.border.top);
        // Borders that do not fit shrink.
        const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1.0f));
        const std::array source{Vec2(0), low, _sprite.size - high, _sprite.size};
        const std::array target{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Draw({{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}},
                     {{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}});
            }
        }
    }

    void DrawTiled(const Rect& rect, float tileScale) const {
        const Vec2 tile = _sprite.size * tileScale;
        const Vec2 count = glm::ceil(rect.Size() / tile);
        if (tileScale <= 0 || count.x * count.y > MostTiles) {
            Draw({Vec2(0), _sprite.size}, rect);
            return;
        }
        for (Vec2 index(0); index.y < count.y; ++index.y) {
            for (index.x = 0; index.x < count.x; ++index.x) {
                const Rect target{rect.min + tile * index, glm::min(rect.min + tile * (index + 1.0f), rect.max)};
                // A tile cut off by the edge shows a matching part of the sprite rather than a
                // squeezed whole: tiles of 10 in a width of 25 end with a left half.
                Draw({Vec2(0), target.Size() / tileScale}, target);
            }
        }
    }

private:
    bool IsOpaque() const { return _sprite.solid == _sprite.trimmed; }

    const Painter& _painter;
    const SpriteRecord& _sprite;
    Tint _tint;
    Rect _solid;
    Patch _patch;
    Patch _silhouette;
};

Painter::Painter(Frame& frame) : _frame(&frame), _clip{Vec2(0), Screen::Size()} {}

Painter Painter::WithTransform(const Affine& toScreen) const {
    Painter copy = *this;
    copy._toScreen = toScreen;
    return copy;
}

Painter Painter::WithClip(const Rect& onScreen) const {
    Painter copy = *this;
    copy._clip = Intersection(_clip, onScreen);
    return copy;
}

Painter Painter::WithAlpha(float alpha) const {
    Painter copy = *this;
    copy._alpha *= std::clamp(alpha, 0.0f, 1.0f);
    return copy;
}

// The longer axis decides, so a sprite squashed one way keeps the detail it needs the other way.
float Painter::DeviceScale() const {
    return std::max(glm::length(_toScreen.xAxis), glm::length(_toScreen.yAxis)) * _frame->PixelScale();
}

void Painter::Draw(Sprite sprite, const Rect& rect, const Tint& tint, DrawMode mode, float detailScale) const {
    if (mode == DrawMode::Simple || !sprite) {
        DrawStretched(sprite, rect, tint, {});
    } else if (Shows(rect, tint)) {
        const Brush brush(*this, sprite, tint, detailScale);
        mode == DrawMode::Sliced ? brush.DrawSliced(rect, detailScale) : brush.DrawTiled(rect, detailScale);
    }
}

void Painter::DrawFilled(Sprite sprite, const Rect& rect, const Tint& tint, FillMethod method, float amount) const {
    if (amount <= 0) {
        return;
    }
    if (amount >= 1) {
        DrawStretched(sprite, rect, tint, {});
    } else if (method == FillMethod::Radial) {
        // The kept side is where the normal points: to the right at 0 turns, then clockwise.
        const auto sideAfter = [&](float turns) { return HalfPlane{rect.Center(), Rotated({1, 0}, -360 * turns)}; };
        // A half plane reaches half a turn, so a larger sector takes two pieces.
        for (float start = 0; start < amount; start += 0.5f) {
            const float end = std::min(amount, start + 0.5f);
            // Each piece is the overlap of the half turn after its start and the half turn before
            // its end. An amount of 0.75 gives the pieces 0 to 0.5 and 0.5 to 0.75.
            DrawStretched(sprite, rect, tint, std::array{sideAfter(start), sideAfter(end - 0.5f)});
        }
    } else {
        const Vec2 axis = method == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        const HalfPlane filled{rect.At(Vec2(amount)), -axis};
        DrawStretched(sprite, rect, tint, {&filled, 1});
    }
}

void Painter::DrawLine(Sprite sprite, Vec2 from, Vec2 to, float width, const Tint& tint, DrawMode mode) const {
    const Rect strip{{-width / 2, 0}, {width / 2, glm::distance(from, to)}};
    // Angles count from the x axis while the strip runs up the y axis, hence the 90 degrees less.
    // Points that coincide give an empty strip, which is not drawn.
    WithLocal(Affine::From(from, AngleOf(to - from) - 90, Vec2(1)))
        .Draw(sprite, strip, tint, mode, sprite ? width / sprite.Size().x : 1);
}

void Painter::DrawPatch(const Patch& patch, const Rect& rect, const Tint& tint) const {
    if (Shows(rect, tint)) {
        Fill({rect, patch.lowerLeft, patch.upperRight}, {}, tint, false);
    }
}

bool Painter::Shows(const Rect& rect, const Tint& tint) const {
    return tint.color.a * _alpha > 0 && !IsEmpty(rect) && !IsEmpty(Intersection(_toScreen.Bounds(rect), _clip));
}

void Painter::DrawStretched(Sprite sprite, const Rect& rect, const Tint& tint, std::span<const HalfPlane> cuts) const {
    if (!Shows(rect, tint)) {
        return;
    }
    if (sprite) {
        const Vec2 stretch = rect.Size() / sprite.Size();
        Brush(*this, sprite, tint, std::max(stretch.x, stretch.y)).Draw({Vec2(0), sprite.Size()}, rect, cuts);
    } else {
        // One point in the middle of the white patch serves all corners. With no silhouette to lay
        // over it, the flash goes into the colour itself.
        const Vec2 white = _frame->GetAtlas().White().At(Vec2(0.5f));
        const Color color = Lerp(tint.color, Color().WithAlpha(tint.color.a), tint.flash);
        if (cuts.empty()) {
            Cover(rect, tint);
        }
        Fill({rect, white, white}, cuts, {color}, true);
    }
}

void Painter::Cover(const Rect& rect, const Tint& tint) const {
    // The bounds of a tilted rectangle reach past it and would announce pixels that stay
    // uncovered.
    const bool isUpright = _toScreen.xAxis.y == 0 && _toScreen.yAxis.x == 0;
    if (isUpright && tint.color.a * _alpha >= 1) {
        _frame->Cover(Intersection(_toScreen.Bounds(rect), _clip));
    }
}

void Painter::Fill(Polygon polygon, std::span<const HalfPlane> cuts, const Tint& tint, bool isOpaque) const {
    // The cuts are given in the painter's space and the clip in screen pixels, so one comes before
    // the transform and the other after it.
    for (const HalfPlane& cut : cuts) {
        polygon.Keep(cut);
    }
    polygon.Transform(_toScreen);
    polygon.Keep(_clip);
    _frame->Add(polygon, tint.color.WithAlpha(tint.color.a * _alpha), isOpaque);
}

} // namespace Engine
