#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/text/GlyphImage.h"

namespace Engine {

/// A stretch of the atlas, in texels from its top left.
struct Patch {
    Vec2 lowerLeft{0};
    Vec2 upperRight{0};

    /// `size` may end inside a texel.
    static Patch From(Vec2 topLeft, Vec2 size) { return {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)}; }

    Vec2 At(Vec2 fraction) const { return glm::mix(lowerLeft, upperRight, fraction); }
};

/// Lays out the one texture that everything is drawn from, so that no change of picture ever ends a batch.
/// The baked page is at the top. Below it is a scratch area of a fixed size for what is made while the game runs:
/// glyphs, and shrunken or white copies of sprites.
class Atlas {
public:
    struct Upload {
        TexelRect place;
        std::vector<Texel> texels;
    };

    struct Glyph {
        Patch fill;
        Patch outline;
        /// Where both lie from the pen, in the pixels that they were made for.
        Rect bounds;
    };

    Atlas();
    ~Atlas();

    Vec2i Size() const { return {AtlasFormat::PageWidth, _pageHeight + ScratchHeight}; }
    int PageHeight() const { return _pageHeight; }
    std::vector<Texel> ReadPage(const TexelRect& rect);

    const Patch& White() const { return _white; }
    /// The sprite's texels, halved that many times; as a silhouette they are white.
    Patch SpritePatch(const TexelRect& texels, int halvings, bool isSilhouette);
    const Glyph& GlyphFor(const GlyphKey& key);

    /// Whether something has found no room in the scratch area since it was cleared.
    bool HasOverflowed() const { return _hasOverflowed; }
    /// Ends every patch that was handed out.
    void ClearScratch();
    /// What the device has to copy into the texture before it draws.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Packer;

    static constexpr int ScratchHeight = 1024;

    /// Returns where its top left went.
    std::optional<Vec2> Store(const std::vector<Texel>& texels, Vec2i size);

    std::ifstream _page;
    int _pageHeight;
    std::unique_ptr<Packer> _packer;
    Patch _white;
    std::map<std::tuple<int, int, int, bool>, Patch> _copies;
    std::map<GlyphKey, Glyph> _glyphs;
    std::vector<Upload> _uploads;
    bool _hasOverflowed = false;
};

} // namespace Engine
