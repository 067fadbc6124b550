#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

class Painter;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Sizes are pixels.
struct TextStyle {
    float size = 40;
    /// A text that does not fit shrinks, but not below this size; 0 keeps it from shrinking.
    float minSize = 0;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// From one line to the next, in sizes.
    float lineSpacing = 1.15f;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box, the same in a window of any size and without one.
/// `<color=gold>` or `<color=#FFC533>` colours the letters up to `</color>`.
class Text {
public:
    /// As a side of the box: no limit.
    static constexpr float Unbounded = 1e6f;

    /// Sets the text anew, unless nothing has changed.
    void Set(const std::string& markup, const TextStyle& style, Vec2 box);

    /// The room that the lines take.
    Vec2 Size() const { return _extent; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    bool Fits() const;
    bool HasEveryGlyph() const;
    /// The text without its tags.
    std::string Plain() const;

    /// Paints it aligned in the rectangle. The outline has its own colour and the alpha of the text.
    void Paint(const Painter& painter, const Rect& rect, Color color, bool outlined = true) const;

private:
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        /// From the start of its line, in sizes.
        float x = 0;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        /// In sizes.
        float width;
    };

    void Parse();
    void Arrange(float fontSize);
    Line SetLine(std::size_t begin, float room);

    std::string _markup;
    TextStyle _style;
    Vec2 _box{-1};
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _extent{0};
};

} // namespace Engine
