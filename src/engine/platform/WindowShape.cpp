/*
 * Fits the game's screen to a display, and the window's opening size to the desktop.
 */
#include "engine/platform/WindowShape.h"

#include <algorithm>

#include "engine/scene/Run.h"

namespace Engine {

int ScreenHeightFor(Vec2i display) {
    return std::clamp(Screen::Width * display.y / std::max(display.x, 1), Screen::LeastHeight, Screen::GreatestHeight);
}

Vec2i WindowSizeFor(Vec2i desktop, int screenHeight) {
    constexpr float UsualScale = 0.5f;
    constexpr float ShareOfLargeDesktop = 0.85f;
    constexpr float TitleBar = 48;

    const Vec2 screen(Screen::Width, screenHeight);
    const Vec2 room = (Vec2(desktop) - Vec2(0, TitleBar)) / screen;
    const float largest = std::min(room.x, room.y);
    // With largest at 1 the scale is 0.85, at 0.55 it is 0.5, and at 0.4 it stays 0.4 so that the
    // window fits.
    const float scale = std::min(largest, std::max(UsualScale, largest * ShareOfLargeDesktop));
    return glm::round(screen * scale);
}

} // namespace Engine
