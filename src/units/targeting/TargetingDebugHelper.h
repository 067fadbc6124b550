#pragma once

#include "core/Prelude.h"
#include "engine/graphics/DebugLines.h"

namespace Tarnwick::Brennova::UnitBehavior::TargetingDebugHelper {

constexpr Color Red{1, 0, 0};
constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f};

// The outlines of search shapes, for the scenes that show debug lines.
void DrawCircle(Vec2 center, float radius, int segments, Color color);
void DrawBox(Vec2 center, float degrees, Vec2 scale, Color color);

} // namespace Tarnwick::Brennova::UnitBehavior::TargetingDebugHelper
