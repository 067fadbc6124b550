/*
 * Paints a polyline as one strip for each pair of neighbouring points, replacing the object's
 * transform with the camera's view so that points count in world units; fewer than two points
 * paint nothing.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Camera.h"

namespace Engine {

void LineRenderer::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    fields("points", points)("width", width)("sprite", sprite)("mode", mode)("color", color);
}

void LineRenderer::Paint(const Painter& painter) const {
    const Painter world = painter.WithTransform(Camera::MainView());
    for (std::size_t i = 1; i < points.size(); ++i) {
        world.DrawLine(sprite, points[i - 1], points[i], width, {color}, mode);
    }
}

} // namespace Engine
