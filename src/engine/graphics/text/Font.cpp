#include "engine/graphics/text/Font.h"

#include <SDL_ttf.h>

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/Owned.h"
#include "engine/graphics/text/Utf8.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Measures come in whole pixels, so they are taken from very large letters.
constexpr int MeasuringSize = 1000;
/// Sizes are whole points; at this resolution a point is a quarter of a pixel.
constexpr int QuarterPixelDpi = 18;

using Face = Owned<TTF_Font, TTF_CloseFont>;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Face OpenFace() {
    const auto path = Run::Current().Options().bakedFolder / AtlasFormat::FontFile;
    Face face(TTF_OpenFont(path.c_str(), MeasuringSize));
    if (!face) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", path.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

} // namespace

struct Font::Faces {
    Library library;
    Face measuring = OpenFace();
    Face drawing;
    int drawingSize = 0;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_faces->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

// The font's kerning is only reached by shaping a text. The bars keep overhanging ink out of the width.
float Font::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = _kernings.try_emplace({first, second});
    // Letters are drawn one by one, so the narrower ligatures after an f do not apply.
    if (isNew && first != U'f') {
        const int kerning = Width({U'|', first, second, U'|'}) + Width({U'|', U'|'}) - Width({U'|', first, U'|'}) -
                            Width({U'|', second, U'|'});
        entry->second = static_cast<float>(kerning) / MeasuringSize;
    }
    return entry->second;
}

int Font::Width(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(_faces->measuring.get(), EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
}

Font::Coverage Font::Rasterize(char32_t code, float pixelSize) {
    if (!_faces->drawing) {
        _faces->drawing = OpenFace();
    }
    TTF_Font* face = _faces->drawing.get();
    const int points = RoundToInt(pixelSize * 4);
    if (std::exchange(_faces->drawingSize, points) != points) {
        TTF_SetFontSizeDPI(face, points, QuarterPixelDpi, QuarterPixelDpi);
    }
    Vec2i min(0);
    Vec2i max(0);
    TTF_GlyphMetrics32(face, code, &min.x, &max.x, &min.y, &max.y, nullptr);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {}));
    if (!surface) {
        return {};
    }
    // The surface is a whole line, widened where the glyph sticks out of it.
    const Vec2i start = glm::max(Vec2i(min.x, TTF_FontAscent(face) - max.y), 0);
    const Vec2i size = glm::max(glm::min(max - min, Vec2i(surface->w, surface->h) - start), 0);
    Coverage coverage{size, {min.x, max.y - size.y}};
    for (int y = start.y; y < start.y + size.y; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + start.x;
        coverage.alphas.insert(coverage.alphas.end(), row, row + size.x);
    }
    return coverage;
}

} // namespace Engine
