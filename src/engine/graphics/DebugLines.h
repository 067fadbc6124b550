#pragma once

#include "engine/scene/Math.h"

namespace Engine {

class Painter;

/// Thin lines over everything else. Only a development build shows them.
namespace DebugLines {

#ifdef BRENNOVA_DEVELOPMENT
constexpr bool IsShown = true;
#else
constexpr bool IsShown = false;
#endif

/// Between two points of the world, in this frame alone.
void Draw(Vec2 from, Vec2 to, Color color);
/// Between two points of the world, for that much game time or until the scene ends.
void Draw(Vec2 from, Vec2 to, Color color, float seconds);

void Paint(const Painter& screen);

} // namespace DebugLines

} // namespace Engine
