#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Shows one sprite in the world, with its pivot on the object. Without a sprite it shows nothing.
class SpriteRenderer final : public WorldGraphic {
public:
    void Describe(Fields& fields) override;
    void Paint(const Painter& painter) const override;
    std::optional<Rect> LocalBounds() const override;

    Sprite sprite;
    Color color;
    /// How far it is washed to white, from 0 to 1.
    float flash = 0;
    DrawMode mode = DrawMode::Simple;
    /// In units. Along an axis where it is 0 the sprite has its own size.
    Vec2 size{0};

private:
    Rect Area() const;
};

} // namespace Engine
