#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

/// The game's one typeface. Its measures are in sizes, so they hold at any size. Reach it with RunWide.
class Font {
public:
    /// How much of each pixel a glyph covers, in rows from the top.
    struct Coverage {
        Vec2i size{0};
        /// From the pen on the baseline, y upwards.
        Vec2i lowerLeft{0};
        std::vector<unsigned char> alphas;
    };

    Font();
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code);
    /// What to add to the advance between these two.
    float Kerning(char32_t first, char32_t second);

    Coverage Rasterize(char32_t code, float pixelSize);

private:
    struct Faces;

    int Width(const std::u32string& text) const;

    std::unique_ptr<Faces> _faces;
    std::map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace Engine
