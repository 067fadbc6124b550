#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// What the groups, clips and pressed controls above an object do to it. Lengths are in world positions.
struct Surroundings {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    Vec2 shift{0};
};

using CanvasVisitor = std::function<void(const Component&, const Surroundings&)>;

/// Visits the running components that belong to a Canvas or a WorldCanvas, back to front. Painting and touches share
/// this walk, so that a finger reaches what the eye sees.
void WalkCanvas(const Component& canvas, const CanvasVisitor& visit);
/// The same for every Canvas.
void WalkCanvases(const CanvasVisitor& visit);

} // namespace Engine
