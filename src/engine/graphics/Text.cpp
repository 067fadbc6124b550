#include "engine/graphics/Text.h"

#include "engine/content/Content.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/text/Font.h"
#include "engine/graphics/text/Utf8.h"

namespace Engine {

namespace {

/// How far the baseline lies below the middle of its line, in sizes.
constexpr float BaselineDepth = 0.33f;
/// A box made to measure must hold its text despite rounding.
constexpr float Tolerance = 0.5f;
constexpr float LeastGlyphSize = 6;
constexpr float GreatestGlyphSize = 256;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

/// Follows a colour tag at the start of the text and takes it off. Anything else is left to be shown as it is.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view Opening = "<color=";
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) {
        return false;
    }
    const std::string_view tag = text.substr(0, end);
    if (tag == "</color" && !colors.empty()) {
        colors.pop_back();
    } else if (const auto color = tag.starts_with(Opening) ? ParseColor(tag.substr(Opening.size())) : std::nullopt) {
        colors.push_back(*color);
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

/// The glyphs to draw with. They are exact for a text at rest, while one that is being scaled passes through few sizes.
GlyphKey ChooseGlyphs(const Painter& painter, float fontSize, bool outlined) {
    const auto toQuarters = [](float pixels) { return std::round(pixels * 4) / 4; };
    const float pixelScale = painter.GetFrame().PixelScale();
    const float zoom = std::exp2(std::ceil(2 * std::log2(painter.DeviceScale() / pixelScale) - 0.3f) / 2);
    const float size = toQuarters(std::clamp(fontSize * zoom * pixelScale, LeastGlyphSize, GreatestGlyphSize));
    const float outline = 1.5f + 0.07f * fontSize;
    return {0, size, outlined ? toQuarters(outline * size / fontSize) : 0};
}

/// The painter for a line that starts at `pen`, in the pixels of its glyphs. Where those match the device's,
/// it lies exactly on them.
Painter ForLine(const Painter& painter, Vec2 pen, float glyphPixel) {
    const float pixelScale = painter.GetFrame().PixelScale();
    Affine toScreen = painter.Transform() * Affine::From(pen, 0, Vec2(glyphPixel));
    if (glm::distance(toScreen.xAxis * pixelScale, {1, 0}) + glm::distance(toScreen.yAxis * pixelScale, {0, 1}) <
        0.02f) {
        const Vec2 topLeft(0, Screen::Size().y);
        toScreen.origin = topLeft + glm::round((toScreen.origin - topLeft) * pixelScale) / pixelScale;
        toScreen = Affine::From(toScreen.origin, 0, Vec2(1 / pixelScale));
    }
    return painter.WithTransform(toScreen);
}

} // namespace

void Text::Set(const std::string& markup, const TextStyle& style, Vec2 box) {
    if (markup == _markup && style == _style && box == _box) {
        return;
    }
    _markup = markup;
    _style = style;
    _box = box;
    Parse();
    Arrange(style.size);
    while (!Fits() && style.minSize > 0 && _fontSize > style.minSize) {
        Arrange(std::max(_fontSize - 1, style.minSize));
    }
}

bool Text::Fits() const {
    return _lines.empty() || (_extent.x <= _box.x + Tolerance && _extent.y <= _box.y + Tolerance);
}

bool Text::HasEveryGlyph() const {
    return std::ranges::all_of(
        _letters, [](char32_t code) { return IsBlank(code) || RunWide<Font>().Has(code); }, &Letter::code);
}

std::string Text::Plain() const {
    std::u32string codes;
    std::ranges::transform(_letters, std::back_inserter(codes), &Letter::code);
    return EncodeUtf8(codes);
}

void Text::Parse() {
    _letters.clear();
    std::vector<Color> colors;
    for (std::string_view rest = _markup; !rest.empty();) {
        if (!TakeTag(rest, colors)) {
            _letters.push_back({TakeUtf8(rest), colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

void Text::Arrange(float fontSize) {
    _fontSize = fontSize;
    _lines.clear();
    _extent = Vec2(0);
    const float room = _style.wrap ? (_box.x + Tolerance) / fontSize : Unbounded;
    for (std::size_t begin = 0; begin < _letters.size(); begin = _lines.back().end + 1) {
        _lines.push_back(SetLine(begin, room));
        _extent = {std::max(_extent.x, _lines.back().width * fontSize),
                   (1 + (_lines.size() - 1) * _style.lineSpacing) * fontSize};
    }
}

// A line ends at a blank, which belongs to neither line. A word that is too long for a line sticks out.
Text::Line Text::SetLine(std::size_t begin, float room) {
    Font& font = RunWide<Font>();
    Line line{begin, begin, 0};
    std::optional<Line> beforeWord;
    for (float pen = 0; line.end < _letters.size() && _letters[line.end].code != U'\n'; ++line.end) {
        Letter& letter = _letters[line.end];
        letter.x = pen + (line.end > begin ? font.Kerning(_letters[line.end - 1].code, letter.code) : 0);
        pen = letter.x + font.Advance(letter.code);
        if (letter.code != U' ') {
            if (pen > room && beforeWord) {
                return *beforeWord;
            }
            line.width = pen;
        } else if (line.width > 0) {
            beforeWord = line;
        }
    }
    return line;
}

void Text::Paint(const Painter& painter, const Rect& rect, Color color, bool outlined) const {
    const Vec2 share(static_cast<int>(_style.align) / 2.0f, 1 - static_cast<int>(_style.verticalAlign) / 2.0f);
    const Vec2 lowerLeft = rect.At(share) - _extent * share;
    const Rect reach{lowerLeft - _fontSize / 2, lowerLeft + _extent + _fontSize / 2};
    if (_lines.empty() || _fontSize <= 0 || !painter.Shows(reach, {color})) {
        return;
    }
    Atlas& atlas = painter.GetFrame().GetAtlas();
    GlyphKey key = ChooseGlyphs(painter, _fontSize, outlined);
    const auto paintLetters = [&](Patch Atlas::Glyph::*layer, const auto& colorOf) {
        float baseline = lowerLeft.y + _extent.y - (0.5f + BaselineDepth) * _fontSize;
        for (const Line& line : _lines) {
            const Vec2 pen(rect.At(share).x - line.width * _fontSize * share.x, baseline);
            const Painter onLine = ForLine(painter, pen, _fontSize / key.size).WithAlpha(color.a);
            for (const Letter& letter : std::span(_letters).subspan(line.begin, line.end - line.begin)) {
                if (!IsBlank(letter.code)) {
                    key.code = letter.code;
                    const Atlas::Glyph& glyph = atlas.GlyphFor(key);
                    const Vec2 at(std::round(letter.x * key.size), 0);
                    onLine.DrawPatch(glyph.*layer, {at + glyph.bounds.min, at + glyph.bounds.max}, {colorOf(letter)});
                }
            }
            baseline -= _style.lineSpacing * _fontSize;
        }
    };
    if (outlined) {
        // Outline and letters are blended one after the other, so a fading text would otherwise turn dark.
        const Color ink = ParseColor("ink").value_or(Color{0, 0, 0}).WithAlpha(std::min(color.a, 1.0f));
        paintLetters(&Atlas::Glyph::outline, [&](const Letter&) { return ink; });
    }
    paintLetters(&Atlas::Glyph::fill, [&](const Letter& letter) { return letter.color.value_or(color.WithAlpha(1)); });
}

} // namespace Engine
