/*
 * Works out where a run finds its folders and drives the run in a window. PlayInWindow opens the
 * window, builds the app with that window's screen height, gives it a display, loads the scene and
 * steps frame after frame until the window closes. Without a window, the first call to SavePicture
 * makes the display.
 */
#include "app/App.h"

#include "core/Prelude.h"
#include "engine/audio/Sound.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Links.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Window.h"

namespace Tarnwick::Brennova {

RunOptions App::DefaultOptions() {
    // An executable in game/build/release reads its content from game/content and its atlas from
    // game/build/release/baked.
    const std::filesystem::path buildFolder = Files::ExecutableFolder();
    return {.contentFolder = buildFolder.parent_path().parent_path() / "content",
            .bakedFolder = buildFolder / "baked",
            .dataFolder = Files::UserDataFolder("brennova")};
}

void App::PlayInWindow(RunOptions options, const std::string& scene, std::optional<int> screenHeight) {
    // Declared before the app so that it is destroyed after it: the app's display is built on this
    // window's native handle.
    Window window("Brennova", Files::ExecutableFolder() / "icon.png", screenHeight);
    // Must be set before the options are moved into the app, which builds its run from them.
    options.screenHeight = window.ScreenHeight();

    App app(std::move(options));
    Display& display = app._display.emplace(window.Native());
    Audio::OpenDevice();
    Links::UseSystemBrowser();
    WallClock::FollowSystem();

    Scenes::Load(scene);
    FramePacer pacer;
    while (!window.IsClosed()) {
        const float seconds = pacer.WaitForFrame(Time::TargetFrameRate());
        window.ReadEvents();
        // A minimised window skips the drawing, but the run still moves on.
        app.Step(seconds, [&] {
            if (!window.IsMinimised()) {
                display.Show();
            }
        });
        // Tested after the step, on each frame; an empty name leaves the loop by an exception.
        if (Scenes::CurrentName().empty()) {
            throw std::runtime_error(fmt::format("The scene '{}' could not be loaded", scene));
        }
    }
}

App::App(RunOptions options, Registry registry) : _run(std::move(options), std::move(registry)) {
    Files::Recover();
    // The palette and the layers have to be there before anything asks for one by name.
    Content::Current();
}

void App::SavePicture(const std::filesystem::path& file) {
    if (!_display) {
        _display.emplace();
    }
    _display->SavePicture(file);
}

} // namespace Tarnwick::Brennova
