#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// The height of the game's screen that comes nearest to a display's shape.
int ScreenHeightFor(Vec2i display);

/// The size at which the window opens, given the part of the desktop that windows may use: half the game's screen,
/// less where that does not fit, and more where it would look lost.
Vec2i WindowSizeFor(Vec2i desktop, int screenHeight);

} // namespace Engine
