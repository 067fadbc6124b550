#include "engine/graphics/text/GlyphImage.h"

#include "engine/graphics/text/Font.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// How much further the outline reaches downwards, in sizes.
constexpr float Drop = 0.07f;

/// Runs a pen along the glyph's edge. The pen reaches `reach` pixels round its point, and `drop` more below it.
std::vector<unsigned char> Outline(const GlyphImage& image, float width, float drop, int reach) {
    const Vec2i penSize(2 * reach + 1, 2 * reach + 1 + std::ceil(drop));
    std::vector<int> pen;
    for (int y = -reach; y < penSize.y - reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float distance = glm::length(Vec2(x, y - std::clamp<float>(y, 0, drop)));
            pen.push_back(RoundToInt((width - distance) * 255));
        }
    }

    std::vector<unsigned char> outline = image.fill;
    const int stride = image.size.x;
    for (int at = 0; at < std::ssize(image.fill); ++at) {
        const unsigned char* alpha = &image.fill[at];
        if (*alpha == 0 || (*alpha & alpha[-1] & alpha[1] & alpha[-stride] & alpha[stride]) == 255) {
            continue;
        }
        // The more of a pixel the glyph covers, the further beyond its centre the true edge lies.
        const int coverage = *alpha;
        for (int y = 0; y < penSize.y; ++y) {
            unsigned char* row = &outline[at + (y - reach) * stride - reach];
            const int* penRow = &pen[y * penSize.x];
            for (int x = 0; x < penSize.x; ++x) {
                row[x] = std::clamp<int>(penRow[x] + coverage, row[x], 255);
            }
        }
    }
    return outline;
}

} // namespace

GlyphImage GlyphImage::Render(const GlyphKey& key) {
    const Font::Coverage coverage = RunWide<Font>().Rasterize(key.code, key.size);
    const float drop = key.outline > 0 ? key.size * Drop : 0;
    const int reach = static_cast<int>(std::ceil(key.outline));
    const int margin = reach + 1;
    const Vec2i below(0, std::ceil(drop));

    GlyphImage image{coverage.size + 2 * margin + below, coverage.lowerLeft - margin - below};
    image.fill.resize(image.size.x * image.size.y);
    for (int y = 0; y < coverage.size.y; ++y) {
        std::copy_n(coverage.alphas.begin() + y * coverage.size.x, coverage.size.x,
                    &image.fill[(y + margin) * image.size.x + margin]);
    }
    if (key.outline > 0) {
        image.outline = Outline(image, key.outline, drop, reach);
    }
    return image;
}

} // namespace Engine
