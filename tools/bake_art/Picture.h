#pragma once

#include <string>
#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace BakeArt {

/// A rasterised sprite.
struct Picture {
    Engine::SpriteRecord record;
    std::vector<Engine::Texel> texels;
};

/// The sprite that an SVG shows, or its puppet followed by the parts. Throws at a mistake.
std::vector<Picture> Rasterize(const std::string& svg, const std::string& name);

} // namespace BakeArt
