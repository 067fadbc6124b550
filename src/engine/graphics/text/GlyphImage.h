#pragma once

#include <compare>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

/// A glyph as it is wanted on the device, in its pixels.
struct GlyphKey {
    char32_t code;
    float size;
    /// The outline's width; 0 for none.
    float outline;

    auto operator<=>(const GlyphKey&) const = default;
};

/// The alphas of a glyph and of the outline behind it, both in the same rectangle, in rows from the top.
struct GlyphImage {
    static GlyphImage Render(const GlyphKey& key);

    Vec2i size{0};
    /// From the pen on the baseline, y upwards.
    Vec2i lowerLeft{0};
    std::vector<unsigned char> fill;
    std::vector<unsigned char> outline;
};

} // namespace Engine
