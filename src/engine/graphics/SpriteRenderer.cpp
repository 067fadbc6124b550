/*
 * Draws a sprite at an optional size in world units, taking both the painted rectangle and the
 * reported bounds from Area so that they agree.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/content/Fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    fields("sprite", sprite)("color", color)("flash", flash);
    fields("mode", mode)("size", size);
}

void SpriteRenderer::Paint(const Painter& painter) const {
    if (sprite) {
        painter.Draw(sprite, Area(), {color, flash}, mode);
    }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    return sprite ? std::optional(Area()) : std::nullopt;
}

Rect SpriteRenderer::Area() const {
    const Vec2 asked = size * PixelsPerUnit / sprite.Size();
    // With 126 pixels to a unit, a width of 2 on a sprite 63 pixels wide stretches it by 252 / 63
    // = 4.
    const Vec2 stretch(size.x > 0 ? asked.x : 1, size.y > 0 ? asked.y : 1);
    return {sprite.Bounds().min * stretch, sprite.Bounds().max * stretch};
}

} // namespace Engine
