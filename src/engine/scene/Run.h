#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Math.h"
#include "engine/scene/Registry.h"

namespace Engine {

/// All that is handed to a run from outside. The same options and touches give the same game.
struct RunOptions {
    std::filesystem::path contentFolder;
    /// Where the build left the atlas.
    std::filesystem::path bakedFolder;
    /// Saves and preferences.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    int screenHeight = 1920;
    /// Takes every log line. Without it, warnings and errors go to standard error.
    std::function<void(LogLevel, const std::string&)> log;
};

/// One run of the app, from start to exit: it owns the scene, the assets and every run-wide service.
/// There is one at a time. Destroying it and making another is a restart.
class Run final : public Tracked {
public:
    Run(RunOptions options, Registry registry);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() override;

    static bool Exists() { return _current != nullptr; }
    static Run& Current() { return *_current; }

    const RunOptions& Options() const { return _options; }
    const Registry& Classes() const { return _registry; }

    /// Plays one frame. `draw` is called at the moment the frame is ready to be shown.
    void Step(float realSeconds, const std::function<void()>& draw = {});

    template <class T> T& Service() {
        static const std::size_t index = _serviceTypes++;
        if (index >= _services.size() || !_services[index]) {
            Adopt(index, std::make_shared<T>());
        }
        return *static_cast<T*>(_services[index]);
    }

private:
    void Adopt(std::size_t index, std::shared_ptr<void> service);

    static inline Run* _current = nullptr;
    static inline std::size_t _serviceTypes = 0;

    RunOptions _options;
    Registry _registry;
    std::vector<void*> _services;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _servicesByAge;
};

/// The run's one T, made on first use and destroyed with the run. It takes the place of every static variable:
/// `RunWide<Ref<SoundManager>>()` is a singleton's slot.
template <class T> T& RunWide() {
    return Run::Current().Service<T>();
}

/// The screen as the game sees it, in pixels with y upwards, whatever the size of the real window.
namespace Screen {

constexpr int Width = 1080;
constexpr int LeastHeight = 1920;
constexpr int GreatestHeight = 2400;

inline Vec2 Size() {
    return {Width, Run::Current().Options().screenHeight};
}

} // namespace Screen

} // namespace Engine
