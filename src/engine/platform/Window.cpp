/*
 * Opens an SDL window and feeds its events to the input queue. The constructor starts SDL, settles
 * the screen height, measures the usable desktop for the window's size, and creates the window; a
 * failure in any of these throws, while a missing icon is only logged. ReadEvents empties SDL's
 * queue through Handle, which turns mouse positions into game screen pixels. What it queues
 * reaches the game at the next InputQueue::Apply.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/WindowShape.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

Vec2i MeasureDisplay(int (*query)(int, SDL_Rect*)) {
    SDL_Rect bounds;
    if (query(0, &bounds) != 0) {
        throw std::runtime_error(fmt::format("The display cannot be measured: {}", SDL_GetError()));
    }
    return {bounds.w, bounds.h};
}

// Counts on Key listing its letters and digits in SDL's order: SDLK_c is two past SDLK_a, so it
// gives Key::C.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    }
    return code == SDLK_SPACE ? std::optional(Key::Space) : std::nullopt;
}

} // namespace

Window::VideoSystem::VideoSystem() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The text is copied before SDL_Quit, which may clear it. A constructor that throws never
        // gets its destructor run, so SDL is shut down here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error(fmt::format("There is no display to open a window on ({})", reason));
    }
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// _video is declared first, so SDL is running before the display is measured here, and the window
// is destroyed before SDL_Quit.
Window::Window(const std::string& title, const std::filesystem::path& icon, std::optional<int> screenHeight)
    : _window(nullptr, SDL_DestroyWindow),
      _screenHeight(screenHeight.value_or(ScreenHeightFor(MeasureDisplay(SDL_GetDisplayBounds)))) {
    const Vec2i size = WindowSizeFor(MeasureDisplay(SDL_GetDisplayUsableBounds), _screenHeight);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(Native(), Screen::Width / 8, _screenHeight / 8);
    SetIcon(icon);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED;
}

void Window::ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}

void Window::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Log::Warning("The window has no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(Native(), icon);
    SDL_FreeSurface(icon);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _isClosed = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InputQueue::ReleaseAll();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A touch starts only on the picture, not on the bars around it. Moves and the release are
        // passed on from anywhere, so a drag may leave the picture.
        if (const Vec2 position = ToScreen(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Rect{Vec2(0), Screen::Size()}.Contains(position)) {
            InputQueue::TouchDown(position);
        }
        break;
    case SDL_MOUSEMOTION:
        InputQueue::TouchMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            InputQueue::TouchUp();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            event.type == SDL_KEYDOWN ? InputQueue::PressKey(*key) : InputQueue::ReleaseKey(*key);
        }
        break;
    }
}

// Mouse events count in window units from the top, so the matching size is the window's, not the
// drawable's. In a window 800 high, y 100 becomes 700. A point on the bars falls below 0 or beyond
// Screen::Size().
Vec2 Window::ToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(Native(), &size.x, &size.y);
    const Rect picture = Display::Letterbox(size);
    return (Vec2(x, size.y - y) - picture.min) / picture.Size() * Screen::Size();
}

} // namespace Engine
