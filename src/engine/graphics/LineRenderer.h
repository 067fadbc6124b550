#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// A textured line through points of the world, wherever its own object stands. The sprite runs upwards along it.
class LineRenderer final : public WorldGraphic {
public:
    void Describe(Fields& fields) override;
    void Paint(const Painter& painter) const override;

    std::vector<Vec2> points{Vec2(0), Vec2(0)};
    /// In units.
    float width = 0.25f;
    /// Without one the line is plain.
    Sprite sprite;
    DrawMode mode = DrawMode::Tiled;
    Color color;
};

} // namespace Engine
