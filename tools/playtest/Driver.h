#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "playtest/Gestures.h"
#include "playtest/TemporaryFolder.h"

namespace Tarnwick::Brennova {

/// Plays the game without a window, on a clock that it steps itself. The playtest tool, the tests and the benchmark
/// all stand on it. Positions are the game's own: screen pixels with y upwards. Sight.h does the looking.
class Driver {
public:
    static constexpr float FrameLength = 1.0f / 60;

    /// Prepares the options for the real content and a temporary data folder. Restart begins the first run.
    Driver();
    virtual ~Driver() = default;

    /// Ends the run and starts another on the same folders, without a scene.
    void Restart();
    void EndRun() { _app.reset(); }
    /// Loads the scene and plays its first frame.
    void OpenScene(const std::string& name);

    void Step(int frames = 1);
    /// Plays that many seconds of real time.
    void Play(float seconds);
    /// Plays until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float mostSeconds);

    /// Plays until the gesture is over.
    void Perform(Routine gesture);
    void TouchDown(Vec2 position) { Perform(Gestures::Down(position)); }
    void TouchMove(Vec2 position, float seconds = 0) { Perform(Gestures::MoveTo(position, seconds)); }
    void TouchUp() { Perform(Gestures::Up()); }
    void Tap(Vec2 position) { Perform(Gestures::Tap(position)); }
    void Tap(Ref<Object> object) { Perform(Gestures::Tap(object)); }
    /// Throws when the path of no active object ends so.
    void Tap(std::string_view pathEnd);
    void Drag(Vec2 from, Vec2 to, float seconds = Gestures::DragSeconds) { Perform(Gestures::Drag(from, to, seconds)); }
    void Press(Key key) { Perform(Gestures::Press(key)); }

    /// Saves the present frame as a PNG.
    void Shot(const std::filesystem::path& file) { _app->SavePicture(file); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// What the next Restart hands to the run.
    RunOptions options = App::DefaultOptions();

protected:
    /// Adds further classes to each run.
    virtual void RegisterExtras(Registry& /*registry*/) {}
    /// Sees every line logged. A class that overrides it ends the run before its own members go.
    virtual void OnLog(LogLevel /*level*/, const std::string& /*line*/) {}
    /// Every frame is played through here, where it can be watched or timed.
    virtual void PlayFrame(App& app) { app.Step(FrameLength); }

    const std::filesystem::path& ScratchFolder() const { return _scratch.Path(); }

private:
    TemporaryFolder _scratch;
    std::vector<std::string> _errors;
    std::unique_ptr<App> _app;
};

} // namespace Tarnwick::Brennova
