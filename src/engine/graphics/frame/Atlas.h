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
/// Sprites and glyphs enter it when they are first drawn; when it is full, it starts afresh.
class Atlas {
public:
    struct Upload {
        /// From the top left.
        Vec2i at;
        Vec2i size;
        std::vector<Texel> texels;
    };

    struct Glyph {
        Patch fill;
        Patch outline;
        /// Where both lie from the pen, in the pixels that they were made for.
        Rect bounds;
    };

    /// In texels each way: room for all that one scene shows.
    static constexpr int Size = 4096;

    Atlas();
    ~Atlas();

    const Patch& White() const { return _white; }
    /// The sprite's texels, halved that many times; as a silhouette they are white.
    Patch SpritePatch(const SpriteRecord& sprite, int halvings, bool isSilhouette);
    const Glyph& GlyphFor(const GlyphKey& key);

    /// Whether something has found no room since it was cleared.
    bool HasOverflowed() const { return _hasOverflowed; }
    /// Whether it may lack the room for another scene.
    bool IsCrowded() const { return _storedTexels > Size * Size / 4; }
    /// Ends every patch that was handed out.
    void Clear();
    /// What the device has to copy into the texture before it draws.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Packer;

    std::vector<Texel> ReadTexels(const SpriteRecord& sprite);
    /// Returns where its top left went.
    std::optional<Vec2> Store(const std::vector<Texel>& texels, Vec2i size);

    std::ifstream _baked;
    std::unique_ptr<Packer> _packer;
    Patch _white;
    std::map<std::tuple<int, int, bool>, Patch> _sprites;
    std::map<GlyphKey, Glyph> _glyphs;
    std::vector<Upload> _uploads;
    int _storedTexels = 0;
    bool _hasOverflowed = false;
};

} // namespace Engine
