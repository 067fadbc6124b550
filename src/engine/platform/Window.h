#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The desktop window, and the mouse and keyboard that come with it. It throws when there is no display.
class Window {
public:
    /// Without a screen height, it takes the one that suits the display.
    Window(const std::string& title, const std::filesystem::path& icon, std::optional<int> screenHeight);

    int ScreenHeight() const { return _screenHeight; }
    SDL_Window* Native() const { return _window.get(); }
    bool IsMinimised() const;

    /// Hands what the user has done to the current run's input queue.
    void ReadEvents();
    bool IsClosed() const { return _isClosed; }

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void SetIcon(const std::filesystem::path& file);
    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    int _screenHeight;
    bool _isClosed = false;
};

} // namespace Engine
