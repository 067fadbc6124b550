#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/Math.h"

namespace Engine {

/// One colour of the atlas, premultiplied.
struct Texel {
    unsigned char b = 0;
    unsigned char g = 0;
    unsigned char r = 0;
    unsigned char a = 0;
};

/// A rectangle of the atlas, counted from its top left.
struct TexelRect {
    Vec2i at{0};
    Vec2i size{0};
};

/// The edges of a picture that keep their size when it is sliced.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// One entry of the index. Lengths are pixels from the picture's lower left, whatever resolution it was baked at.
/// A puppet has an entry without texels, and its parts follow it.
struct SpriteRecord {
    std::array<char, 80> name{};
    Vec2 size{0};
    Vec2 pivot{0};
    Border border;
    /// What is left of the picture without its empty margins.
    Rect trimmed;
    TexelRect texels;
    int partCount = 0;
    int parentPart = -1;
    float restAlpha = 1;
    int isOpaque = false;
};

/// What the baker leaves for the game. Both files are plain dumps, so that loading them is mere copying.
namespace AtlasFormat {

/// SpriteRecords.
constexpr const char* IndexFile = "atlas.index";
/// Rows of Texels, from the top.
constexpr const char* PageFile = "atlas.texels";
constexpr const char* FontFile = "font.otf";

constexpr int PageWidth = 4096;
constexpr int GreatestPageHeight = 7168;
/// Each sprite's outermost texels are repeated this far round it, so that smoothing never picks up a neighbour.
constexpr int Padding = 1;

/// Copies a picture to `target`, whose rows are `stride` texels apart, and writes its padding round it.
inline void CopyPadded(const Texel* texels, Vec2i size, Texel* target, int stride) {
    for (int y = -Padding; y < size.y + Padding; ++y) {
        const Texel* row = texels + std::clamp(y, 0, size.y - 1) * size.x;
        for (int x = -Padding; x < size.x + Padding; ++x) {
            target[y * stride + x] = row[std::clamp(x, 0, size.x - 1)];
        }
    }
}

} // namespace AtlasFormat

} // namespace Engine
