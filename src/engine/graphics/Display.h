#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Math.h"

struct SDL_Window;

namespace Engine {

/// The device that the current run's scene is drawn on. It throws when there is no OpenGL to be had.
class Display {
public:
    /// Draws into a window that was made with SDL_WINDOW_OPENGL and outlives the display.
    explicit Display(SDL_Window* window);
    /// Draws without a window, at the game's screen size.
    Display();
    ~Display();

    /// Where the game's screen lies in a window of that size: as large as fits, and centred.
    static Rect Letterbox(Vec2 windowSize);

    /// Draws the scene and shows it. It does not wait for the monitor.
    void Show();
    /// Draws the scene into a PNG file, at the game's screen size.
    void SavePicture(const std::filesystem::path& file);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

} // namespace Engine
