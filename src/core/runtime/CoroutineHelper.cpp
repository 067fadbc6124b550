/*
 * Starts delayed callbacks on the engine, either without a name or through Register, which also
 * files them in a map by id so that they can be found and stopped. Owners are narrowed with
 * InThisScene before anything starts. An entry leaves the map when it is stopped, replaced by a
 * later one of the same id, or swept after a scene change.
 */
#include "core/runtime/CoroutineHelper.h"

namespace Tarnwick::Brennova {

void CoroutineHelper::OnCreate() {
    Scenes::Changed().Subscribe(this, &CoroutineHelper::ForgetOrphans);
}

void CoroutineHelper::PlayRoutine(Owner owner, float delay, Action action) {
    PlayRoutine(owner, RealSeconds(delay), std::move(action));
}

void CoroutineHelper::PlayRoutine(Owner owner, Wait wait, Action action) {
    Engine::StartDelayed(owner.InThisScene(), wait, std::move(action));
}

void CoroutineHelper::PlayRoutine(Owner owner, const std::string& id, float delay, Action action) {
    Register(owner, id, RealSeconds(delay), std::move(action));
}

void CoroutineHelper::PlayRoutine(Owner owner, const std::string& id, Wait wait, Action action) {
    Register(owner, id, wait, std::move(action));
}

void CoroutineHelper::InvokeDelayed(Owner owner, Action action, float delay) {
    PlayRoutine(owner, Seconds(delay), std::move(action));
}

void CoroutineHelper::Interval(Owner owner, const std::string& id, float interval, Action action) {
    Engine::StartRoutine(owner.InThisScene(), IntervalRoutine(owner, id, interval, std::move(action)));
}

Routine CoroutineHelper::IntervalRoutine(Owner owner, std::string id, float interval, Action action) {
    // Every cycle calls the one callback, so that what it has counted is kept.
    const auto kept = std::make_shared<Action>(action ? std::move(action) : [] {});
    // Held here as well as in the map, because StopRoutine takes the entry out of the map and
    // isStopped must still be readable afterwards.
    std::shared_ptr<Entry> cycle;
    do {
        // Registering anew each cycle keeps the id pointing at the wait now running, so
        // StopRoutine reaches it, even from inside the action.
        cycle = Register(owner, id, RealSeconds(interval), [kept] { (*kept)(); });
        co_await cycle->routine;
    } while (!cycle->isStopped && cycle->owner.IsAlive());
}

bool CoroutineHelper::HasRoutine(const std::string& id) const {
    const auto found = coroutines.find(id);
    // An owner that dies in mid-scene leaves its entry behind until the next sweep, so finding the
    // id is not enough.
    return found != coroutines.end() && found->second->owner.IsAlive();
}

void CoroutineHelper::StopRoutine(const std::string& id) {
    if (const auto removed = coroutines.extract(id)) {
        // Set before Stop, so that the flag already holds when the routine ends.
        removed.mapped()->isStopped = true;
        removed.mapped()->routine.Stop();
    }
}

std::shared_ptr<CoroutineHelper::Entry> CoroutineHelper::Register(Owner owner, const std::string& id, Wait wait,
                                                                  Action action) {
    const Owner limited = owner.InThisScene();
    const RoutineHandle routine = Engine::StartDelayed(limited, wait, std::move(action));
    return coroutines[id] = std::make_shared<Entry>(limited, routine);
}

void CoroutineHelper::ForgetOrphans() {
    std::erase_if(coroutines, [](const auto& entry) { return !entry.second->owner.IsAlive(); });
}

} // namespace Tarnwick::Brennova
