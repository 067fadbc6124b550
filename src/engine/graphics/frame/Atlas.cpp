/*
 * Fills one texture on demand. A lookup by key returns the patch placed earlier, or else gets the
 * texels, from the baked file for a sprite and by rendering for a glyph, and passes them to Store,
 * which packs them and queues an upload. When no room is left, the entry stays in the map with an
 * empty patch and the overflow flag is set, so the same key is not tried again until Clear resets
 * maps, packer and queue together.
 */
#include "engine/graphics/frame/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Each picture's outermost texels are repeated this far round it, so that smoothing never picks up a neighbour.
constexpr int Padding = 1;

// The colour is already multiplied by the alpha, which makes all four channels equal.
Texel WhiteTexel(unsigned char alpha) {
    return {alpha, alpha, alpha, alpha};
}

std::vector<Texel> WhiteTexels(const std::vector<unsigned char>& alphas) {
    std::vector<Texel> texels(alphas.size());
    std::ranges::transform(alphas, texels.begin(), WhiteTexel);
    return texels;
}

// Works in place, as each result lands no further on than the texels it came from, and later
// results read only beyond it. An odd side rounds up and pairs its last texel with itself, so a
// row of 5 becomes 3. Adding 2 before dividing by 4 rounds to the nearest value.
void Halve(std::vector<Texel>& texels, Vec2i& size) {
    const Vec2i half = (size + 1) / 2;
    for (int y = 0; y < half.y; ++y) {
        const Texel* upper = &texels[2 * y * size.x];
        const Texel* lower = 2 * y + 1 < size.y ? upper + size.x : upper;
        for (int x = 0; x < half.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            const auto mean = [&](unsigned char Texel::*channel) -> unsigned char {
                return (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel +
                        2) /
                       4;
            };
            texels[y * half.x + x] = {mean(&Texel::b), mean(&Texel::g), mean(&Texel::r), mean(&Texel::a)};
        }
    }
    size = half;
    texels.resize(size.x * size.y);
}

} // namespace

// The context keeps pointers into the nodes and into itself, so the two live together and must not
// be moved.
struct Atlas::Packer {
    stbrp_context context;
    std::array<stbrp_node, Size> nodes;
};

Atlas::Atlas()
    : _baked(Run::Current().Options().bakedFolder / AtlasFormat::TexelFile, std::ios::binary),
      _packer(std::make_unique<Packer>()) {
    Clear();
}

Atlas::~Atlas() = default;

Patch Atlas::SpritePatch(const SpriteRecord& sprite, int halvings, bool isSilhouette) {
    const auto [entry, isNew] = _sprites.try_emplace({sprite.firstTexel, halvings, isSilhouette});
    if (isNew) {
        std::vector<Texel> texels = ReadTexels(sprite);
        Vec2i size = sprite.resolution;
        for (int i = 0; i < halvings; ++i) {
            Halve(texels, size);
        }
        if (isSilhouette) {
            std::ranges::transform(texels, texels.begin(), WhiteTexel, &Texel::a);
        }
        if (const auto place = Store(texels, size)) {
            // The patch keeps the exact size although Halve rounds up: 5 texels halved once are
            // stored as 3, but the patch spans 2.5, which keeps the picture's proportions.
            entry->second = Patch::From(*place, Vec2(sprite.resolution) / static_cast<float>(1 << halvings));
        }
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::GlyphFor(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphImage image = GlyphImage::Render(key);
        const auto fill = Store(WhiteTexels(image.fill), image.size);
        // Without an outline, both patches share one place in the texture.
        const auto outline = key.outline > 0 ? Store(WhiteTexels(image.outline), image.size) : fill;
        if (fill && outline) {
            entry->second = {Patch::From(*fill, image.size),
                             Patch::From(*outline, image.size),
                             {image.lowerLeft, image.lowerLeft + image.size}};
        }
    }
    return entry->second;
}

void Atlas::Clear() {
    stbrp_init_target(&_packer->context, Size, Size, _packer->nodes.data(), Size);
    _sprites.clear();
    _glyphs.clear();
    _uploads.clear();
    _storedTexels = 0;
    _hasOverflowed = false;
    // This comes last because it needs the reset packer and adds to the emptied queue. One padded
    // texel surely fits an empty atlas, so the result is not checked.
    _white = Patch::From(*Store({WhiteTexel(255)}, Vec2i(1)), Vec2(1));
}

std::vector<Texel> Atlas::ReadTexels(const SpriteRecord& sprite) {
    std::vector<Texel> texels(sprite.resolution.x * sprite.resolution.y);
    _baked.seekg(sprite.firstTexel * sizeof(Texel));
    if (!_baked.read(reinterpret_cast<char*>(texels.data()), texels.size() * sizeof(Texel))) {
        throw std::runtime_error(fmt::format("The baked art lacks the texels of '{}'", sprite.name.data()));
    }
    return texels;
}

// A picture of 10 by 4 takes up 12 by 6 texels. Clamping the row index repeats the first and last
// rows into the padding, and the returned corner lies inside it.
std::optional<Vec2> Atlas::Store(const std::vector<Texel>& texels, Vec2i size) {
    const Vec2i padded = size + 2 * Padding;
    stbrp_rect rect{.w = padded.x, .h = padded.y};
    if (!stbrp_pack_rects(&_packer->context, &rect, 1)) {
        _hasOverflowed = true;
        return std::nullopt;
    }
    _storedTexels += padded.x * padded.y;
    Upload& upload = _uploads.emplace_back(Upload{{rect.x, rect.y}, padded});
    upload.texels.reserve(padded.x * padded.y);
    for (int y = -Padding; y < size.y + Padding; ++y) {
        const Texel* row = &texels[std::clamp(y, 0, size.y - 1) * size.x];
        upload.texels.insert(upload.texels.end(), Padding, row[0]);
        upload.texels.insert(upload.texels.end(), row, row + size.x);
        upload.texels.insert(upload.texels.end(), Padding, row[size.x - 1]);
    }
    return upload.at + Padding;
}

} // namespace Engine
