#pragma once

#include <optional>
#include <string>

#include "app/Register.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Run.h"

namespace Tarnwick::Brennova {

/// The game from start to exit, for the player, the tools and the tests alike. Until it is given a window it is
/// silent, draws only when asked, and moves only when stepped.
class App {
public:
    static constexpr const char* FirstScene = "Bootstrap";

    /// The content and the atlas that belong to this executable, and the user's own saves.
    static Engine::RunOptions DefaultOptions();

    /// Plays in a window, with sound and on the real clock, until the user closes it. Without a screen height it
    /// takes the one that suits the display. Throws when there is no display, or the scene cannot be loaded.
    static void PlayInWindow(Engine::RunOptions options, const std::string& scene = FirstScene,
                             std::optional<int> screenHeight = {});

    /// Starts a run without a scene.
    explicit App(Engine::RunOptions options, Engine::Registry registry = WholeGame());

    void Step(float realSeconds, const std::function<void()>& draw = {}) { _run.Step(realSeconds, draw); }
    void SavePicture(const std::filesystem::path& file);

private:
    Engine::Run _run;
    std::optional<Engine::Display> _display;
};

} // namespace Tarnwick::Brennova
