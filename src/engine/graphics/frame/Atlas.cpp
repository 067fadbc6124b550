#include "engine/graphics/frame/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/scene/Run.h"

namespace Engine {

using AtlasFormat::Padding;
using AtlasFormat::PageWidth;

namespace {

std::filesystem::path PagePath() {
    return Run::Current().Options().bakedFolder / AtlasFormat::PageFile;
}

Texel WhiteTexel(unsigned char alpha) {
    return {alpha, alpha, alpha, alpha};
}

std::vector<Texel> WhiteTexels(const std::vector<unsigned char>& alphas) {
    std::vector<Texel> texels(alphas.size());
    std::ranges::transform(alphas, texels.begin(), WhiteTexel);
    return texels;
}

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

struct Atlas::Packer {
    stbrp_context context;
    std::array<stbrp_node, PageWidth> nodes;
};

Atlas::Atlas()
    : _page(PagePath(), std::ios::binary),
      _pageHeight(static_cast<int>(std::filesystem::file_size(PagePath()) / (PageWidth * sizeof(Texel)))),
      _packer(std::make_unique<Packer>()) {
    ClearScratch();
}

Atlas::~Atlas() = default;

std::vector<Texel> Atlas::ReadPage(const TexelRect& rect) {
    std::vector<Texel> texels(rect.size.x * rect.size.y);
    for (int y = 0; y < rect.size.y; ++y) {
        _page.seekg(((rect.at.y + y) * PageWidth + rect.at.x) * sizeof(Texel));
        _page.read(reinterpret_cast<char*>(&texels[y * rect.size.x]), rect.size.x * sizeof(Texel));
    }
    if (!_page) {
        throw std::runtime_error("Cannot read " + PagePath().string());
    }
    return texels;
}

Patch Atlas::SpritePatch(const TexelRect& texels, int halvings, bool isSilhouette) {
    const Patch baked = Patch::From(texels.at, texels.size);
    if (halvings == 0 && !isSilhouette) {
        return baked;
    }
    const auto [entry, isNew] = _copies.try_emplace({texels.at.x, texels.at.y, halvings, isSilhouette}, baked);
    if (isNew) {
        std::vector<Texel> copy = ReadPage(texels);
        Vec2i size = texels.size;
        Vec2 exactSize = size;
        for (; halvings > 0 || size.y > ScratchHeight / 2; --halvings, exactSize /= 2) {
            Halve(copy, size);
        }
        if (isSilhouette) {
            std::ranges::transform(copy, copy.begin(), WhiteTexel, &Texel::a);
        }
        if (const auto place = Store(copy, size)) {
            entry->second = Patch::From(*place, exactSize);
        }
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::GlyphFor(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphImage image = GlyphImage::Render(key);
        const auto fill = Store(WhiteTexels(image.fill), image.size);
        const auto outline = key.outline > 0 ? Store(WhiteTexels(image.outline), image.size) : fill;
        if (fill && outline) {
            entry->second = {Patch::From(*fill, image.size),
                             Patch::From(*outline, image.size),
                             {image.lowerLeft, image.lowerLeft + image.size}};
        }
    }
    return entry->second;
}

void Atlas::ClearScratch() {
    stbrp_init_target(&_packer->context, PageWidth, ScratchHeight, _packer->nodes.data(), PageWidth);
    _copies.clear();
    _glyphs.clear();
    _uploads.clear();
    _hasOverflowed = false;
    _white = Patch::From(*Store({WhiteTexel(255)}, Vec2i(1)), Vec2(1));
}

std::optional<Vec2> Atlas::Store(const std::vector<Texel>& texels, Vec2i size) {
    const Vec2i padded = size + 2 * Padding;
    stbrp_rect rect{.w = padded.x, .h = padded.y};
    if (!stbrp_pack_rects(&_packer->context, &rect, 1)) {
        _hasOverflowed = true;
        return std::nullopt;
    }
    Upload& upload = _uploads.emplace_back(Upload{{{rect.x, _pageHeight + rect.y}, padded}});
    upload.texels.resize(padded.x * padded.y);
    AtlasFormat::CopyPadded(texels.data(), size, &upload.texels[Padding * padded.x + Padding], padded.x);
    return upload.place.at + Padding;
}

} // namespace Engine
