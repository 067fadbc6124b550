/*
 * Draws a sprite, or plain colour, into its object's rectangle. Paint first leaves out what would
 * not be seen, asks ShownSprite for the look that a control may have put in place, and then draws
 * by type; a sliced image goes to PaintBar, which shortens it. Check refuses a
 * pixelsPerUnitMultiplier of 0 or less, since the drawing divides by it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// The smaller scale wins, so that both sides fit: a 100 by 50 sprite in a 200 by 200 room is
// scaled by 2 to 200 by 100.
Rect WithShapeOf(Sprite sprite, const Rect& room) {
    const Vec2 scales = room.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(scales.x, scales.y) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

} // namespace

Sprite Image::ShownSprite() const {
    const Ref<Selectable> control = GetObject()->Get<Selectable>();
    return control && control->IsEnabled() ? control->Look(sprite) : sprite;
}

void Image::Paint(const Painter& painter) const {
    const Rect rect = GetObject()->LocalRect();
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.Shows(rect)) {
        return;
    }
    const Sprite shown = ShownSprite();
    const Rect shaped = preserveAspect && shown ? WithShapeOf(shown, rect) : rect;
    switch (type) {
    case ImageType::Simple:
        return painter.Draw(shown, shaped, {color});
    case ImageType::Sliced:
        return PaintBar(painter, shown, rect);
    case ImageType::Tiled:
        return painter.Draw(shown, rect, {color}, DrawMode::Tiled, 1 / pixelsPerUnitMultiplier);
    case ImageType::Filled:
        return painter.DrawFilled(shown, shaped, {color}, fillMethod, Saturated(fillAmount));
    }
}

// A bar that is too short for its two ends is cut off rather than squeezed, so that it keeps the shape of its track.
void Image::PaintBar(const Painter& painter, Sprite shown, const Rect& rect) const {
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    const auto firstPart = [&](float length) {
        Rect part = rect;
        part.max[axis] = rect.min[axis] + length;
        return part;
    };
    const Border& border = shown.GetBorder();
    const float scale = 1 / pixelsPerUnitMultiplier;
    const float ends = (axis == 0 ? border.left + border.right : border.top + border.bottom) * scale;
    // With ends of 10 and 10 in a width of 100, a share of 0.5 draws a bar of 50. A share of 0.1
    // gives 10, less than the 20 of both ends, so a bar of 20 is drawn and cut off at 10. In a
    // rectangle shorter than its ends, the rectangle's length is the limit.
    const float shortest = std::min(ends, rect.Size()[axis]);
    const float length = rect.Size()[axis] * Saturated(fillAmount);
    if (length >= shortest) {
        painter.Draw(shown, firstPart(length), {color}, DrawMode::Sliced, scale);
    } else if (length > 0) {
        painter.WithClip(painter.Transform().Bounds(firstPart(length)))
            .Draw(shown, firstPart(shortest), {color}, DrawMode::Sliced, scale);
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("type", type)("preserveAspect", preserveAspect);
    fields("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    fields("fillAmount", fillAmount)("fillMethod", fillMethod);
}

void Image::Check() const {
    if (pixelsPerUnitMultiplier <= 0) {
        throw std::invalid_argument("expected a pixelsPerUnitMultiplier above 0");
    }
}

} // namespace Engine
