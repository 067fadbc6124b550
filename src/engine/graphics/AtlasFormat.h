#pragma once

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
    /// The largest rectangle in it that nothing shines through.
    Rect solid;
    /// How many texels the trimmed picture has each way, and where they begin in the texel file.
    Vec2i resolution{0};
    int firstTexel = 0;
    int partCount = 0;
    int parentPart = -1;
    float restAlpha = 1;
};

/// What the baker leaves for the game. Both files are plain dumps, so that loading them is mere copying.
namespace AtlasFormat {

/// SpriteRecords.
constexpr const char* IndexFile = "atlas.index";
/// The Texels of one sprite after another, each in rows from its top.
constexpr const char* TexelFile = "atlas.texels";
constexpr const char* FontFile = "font.otf";

/// The most texels that a sprite has each way.
constexpr int GreatestResolution = 2000;

} // namespace AtlasFormat

} // namespace Engine
