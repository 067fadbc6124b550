/*
 * Runs the game frame by frame on a fixed clock. Restart builds the App from the options, and
 * every way of passing time comes down to Step, which plays each frame through the virtual
 * PlayFrame. All of them therefore need a Restart first.
 */
#include "playtest/Driver.h"

#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

Driver::Driver() {
    options.dataFolder = ScratchFolder() / "data";
    options.seed = 1;
    options.log = [this](LogLevel level, const std::string& line) {
        // Errors are kept for TakeErrors, while OnLog sees lines of every level.
        if (level == LogLevel::Error) {
            _errors.push_back(line);
        }
        OnLog(level, line);
    };
    std::filesystem::create_directories(options.dataFolder);
}

void Driver::Restart() {
    // The old run has to go first; the assignment below would destroy it only after the new one
    // was built.
    EndRun();
    Registry registry = WholeGame();
    RegisterExtras(registry);
    _app = std::make_unique<App>(options, std::move(registry));
}

void Driver::OpenScene(const std::string& name) {
    Scenes::Load(name);
    Step();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        PlayFrame(*_app);
    }
}

void Driver::Play(float seconds) {
    // At 60 frames a second, 2 seconds are 120 frames.
    Step(RoundToInt(seconds / FrameLength));
}

bool Driver::PlayUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is checked before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (int left = RoundToInt(mostSeconds / FrameLength); left > 0 && !condition(); --left) {
        Step();
    }
    return condition();
}

void Driver::Perform(Routine gesture) {
    const RoutineHandle running = StartRoutine(Owner::WholeRun(), std::move(gesture));
    while (running.IsRunning()) {
        Step();
    }
}

void Driver::Tap(std::string_view pathEnd) {
    const Ref<Object> object = Sight::Find(pathEnd);
    if (!object) {
        throw std::invalid_argument(fmt::format("No active object's path ends with '{}'", pathEnd));
    }
    Tap(object);
}

} // namespace Tarnwick::Brennova
