#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/util/Singleton.h"

namespace Tarnwick::Brennova {

/// The host of timed callbacks, which can be found and stopped by id.
///
/// Each ends with its owner and with the scene in which it began, and its id is forgotten then. What has to outlive
/// its caller is owned by the object it acts on, or by `Owner::CurrentScene()`. A callback may be empty.
class CoroutineHelper final : public LazySingleton<CoroutineHelper> {
public:
    using Action = std::function<void()>;

    /// Waits in real time.
    void PlayRoutine(Owner owner, float delay, Action action);
    /// Waits for `Seconds(...)` of game time, or for `NextFrame()`.
    void PlayRoutine(Owner owner, Wait wait, Action action);

    /// The id stays registered after the call. A routine that had it before runs on, and can no longer be stopped.
    void PlayRoutine(Owner owner, const std::string& id, float delay, Action action);
    void PlayRoutine(Owner owner, const std::string& id, Wait wait, Action action);

    /// Waits in game time.
    void InvokeDelayed(Owner owner, Action action, float delay);

    /// Calls back after every interval of real time, until the id is stopped.
    void Interval(Owner owner, const std::string& id, float interval, Action action);
    /// The same, not yet started.
    Routine IntervalRoutine(Owner owner, std::string id, float interval, Action action);

    bool HasRoutine(const std::string& id) const;
    void StopRoutine(const std::string& id);

private:
    struct Entry {
        Owner owner;
        RoutineHandle routine;
        bool isStopped = false;
    };

    void OnCreate() override;
    std::shared_ptr<Entry> Register(Owner owner, const std::string& id, Wait wait, Action action);
    void ForgetOrphans();

    std::unordered_map<std::string, std::shared_ptr<Entry>> coroutines;
};

} // namespace Tarnwick::Brennova
