#pragma once

#include <string>
#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace BakeArt {

/// What an SVG says about itself, as content/art/README.md describes. Points count from its lower left corner.
struct Drawing {
    struct Part {
        std::string id;
        Engine::Vec2 pivot;
        float restAlpha;
        int parent = -1;
    };

    Engine::Vec2 size;
    Engine::Vec2 pivot;
    Engine::Border border;
    float scale;
    std::vector<Part> parts;
    /// The document with every part at full opacity.
    std::string svg;
    bool hasGreyTwin = false;
};

/// Throws at a mistake.
Drawing ReadDrawing(const std::string& svg);

} // namespace BakeArt
