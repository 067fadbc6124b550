#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// A text in its object's rectangle. `<color=gold>` colours the letters up to `</color>`. It takes no touches.
class Label final : public Graphic, public IPreferredSize {
public:
    Label() { raycastTarget = false; }

    std::string text;
    /// Content sets its fields as the label's own: `size`, `minSize`, `wrap`, `align` and so on.
    TextStyle style;
    bool outline = true;

    void SetText(const std::string& newText) { text = newText; }
    /// The text without its tags.
    std::string PlainText() const { return InRect().Plain(); }
    /// Whether the text overflows its rectangle even when shrunk, or has a letter that the font lacks.
    bool IsClipped() const;
    /// The width without wrapping, and the height at the present width.
    Vec2 PreferredSize() const override;

    void Paint(const Painter& painter) const override;

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    const Text& InRect() const;

    // One for each box, since a Text is set anew whenever its box changes.
    mutable Text _inRect;
    mutable Text _unbounded;
    mutable Text _atWidth;
};

} // namespace Engine
