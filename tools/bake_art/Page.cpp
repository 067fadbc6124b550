/*
 * Lays the pictures out on one page of fixed width and copies their texels there. PackPage first
 * has Place write a position into each record, which also yields the page's height, and then
 * copies to those positions.
 */
#include "Page.h"

#include <algorithm>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace BakeArt {

using namespace Engine;
using namespace Engine::AtlasFormat;

namespace {

/// Returns the height that they take.
int Place(std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> rects;
    for (const Picture& picture : pictures) {
        // Reserves the padding on both sides, so that neighbours' borders do not overlap.
        const Vec2i size = picture.record.texels.size + 2 * Padding;
        rects.push_back({.w = size.x, .h = size.y});
    }
    stbrp_context packer;
    // One node per column lets the packer work at full precision.
    std::vector<stbrp_node> nodes(PageWidth);
    stbrp_init_target(&packer, PageWidth, GreatestPageHeight, nodes.data(), PageWidth);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) {
        throw std::runtime_error("the pictures do not fit the atlas: lower the data-scale of large ones");
    }
    int height = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // The packer keeps the rectangles in their order, so index i still belongs to picture i.
        // The position skips the padding and names the picture's own corner.
        pictures[i].record.texels.at = Vec2i(rects[i].x, rects[i].y) + Padding;
        height = std::max(height, rects[i].y + rects[i].h);
    }
    return height;
}

} // namespace

std::vector<Texel> PackPage(std::vector<Picture>& pictures) {
    std::vector<Texel> page(PageWidth * Place(pictures));
    for (const Picture& picture : pictures) {
        // The record that stands for a whole puppet has no texels; its parts bring their own.
        if (!picture.texels.empty()) {
            const auto [at, size] = picture.record.texels;
            CopyPadded(picture.texels.data(), size, &page[at.y * PageWidth + at.x], PageWidth);
        }
    }
    return page;
}

} // namespace BakeArt
