/*
 * Lays out and paints a label through three kept Text objects. Each is given the present text,
 * style and box by Set right before it is used, so the public fields may change without notice to
 * the label.
 */
#include "engine/ui/Label.h"

#include "engine/content/Calls.h"

namespace Engine {

const Text& Label::InRect() const {
    _inRect.Set(text, style, GetObject()->Size());
    return _inRect;
}

bool Label::IsClipped() const {
    // An empty text is not laid out here and never counts as clipped.
    return !text.empty() && (!InRect().Fits() || !InRect().HasEveryGlyph());
}

Vec2 Label::PreferredSize() const {
    _unbounded.Set(text, style, Vec2(Text::Unbounded));
    _atWidth.Set(text, style, {GetObject()->Size().x, Text::Unbounded});
    // Rounded up, so that a box of this size is not a fraction too small: 80.2 becomes 81.
    return glm::ceil(Vec2(_unbounded.Size().x, _atWidth.Size().y));
}

void Label::Paint(const Painter& painter) const {
    if (!text.empty() && color.a > 0) {
        InRect().Paint(painter, GetObject()->LocalRect(), color, outline);
    }
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("size", style.size)("minSize", style.minSize)("wrap", style.wrap)("outline", outline);
    fields("align", style.align)("verticalAlign", style.verticalAlign)("lineSpacing", style.lineSpacing);
}

void Label::Check() const {
    if (style.size <= 0 || style.size > Screen::Width) {
        throw std::invalid_argument(fmt::format("expected a size above 0 and at most {}", Screen::Width));
    }
}

} // namespace Engine
