/*
 * Runs coroutines in steps on behalf of their owners. Start runs a routine to its first wait,
 * where await_suspend records in the current RunningRoutine what to resume and when. ResumeDue
 * then goes through the list once per pass and resumes what is due. Stopping only marks a routine;
 * Sweep later destroys the ones that have ended, were stopped or lost their owner.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Run.h"

namespace Engine {

/// A started routine and what it waits for.
class RunningRoutine final : public Tracked {
public:
    // resumeAt is declared before _body and so is initialised first, while body still holds its
    // frame.
    RunningRoutine(Owner owner, Routine body) : owner(owner), resumeAt(body._frame), _body(std::move(body)) {}

    bool IsRunning() const { return !stopped && owner.IsAlive() && !_body._frame.done(); }

    bool IsDue(Wait::Kind kind, std::uint64_t pass) const {
        // Frame lengths are floats, so sixty sixtieths may fall a hair short of a second.
        constexpr double Tolerance = 1e-5;
        if (!IsRunning()) {
            return false;
        }
        // WasSet stays true after the awaited routine is destroyed, which tells a finished wait on
        // a routine from a timed wait. This also wakes waiters whose awaited routine was stopped
        // or lost its owner without being resumed.
        if (awaited.GetHandle().WasSet()) {
            return !awaited || !awaited->IsRunning();
        }
        if (wait.kind != kind) {
            return false;
        }
        if (kind == Wait::Kind::EndOfFrame) {
            // A wait begun during end-of-frame pass 10 is not due in pass 10. One begun in timed
            // pass 11 is due in pass 12, at the end of the same frame.
            return pass > sincePass;
        }
        // The frame check makes even a wait of zero seconds last until a later frame.
        return Time::Frame() > sinceFrame && Time::Now(wait.base) + Tolerance >= until;
    }

    void RethrowFailure() const { _body.await_resume(); }

    Owner owner;
    // The innermost coroutine that is waiting, which may be a routine awaited by _body rather than
    // _body itself.
    std::coroutine_handle<> resumeAt;
    bool stopped = false;

    Wait wait;
    double until = 0;
    std::uint64_t sinceFrame = 0;
    std::uint64_t sincePass = 0;
    Ref<RunningRoutine> awaited;
    std::vector<Ref<RunningRoutine>> waiters;

private:
    Routine _body;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Owner owner, Routine routine) {
    // The list holds pointers, so this reference survives when the routine starts others and the
    // list grows.
    RunningRoutine& started = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    if (started.IsRunning()) {
        Resume(started);
    }
    return RoutineHandle(&started);
}

void Scheduler::Stop(Owner owner) {
    for (const auto& routine : _routines) {
        // Nothing is destroyed here, so a routine can stop its own owner's routines while it runs.
        routine->stopped = routine->stopped || routine->owner == owner;
    }
}

void Scheduler::Resume(RunningRoutine& routine) {
    // Routines can start or resume others from inside, so the outer one is put back afterwards for
    // its own next wait.
    RunningRoutine* const outer = std::exchange(_current, &routine);
    routine.awaited = nullptr;
    routine.resumeAt.resume();
    _current = outer;
    // The promise stores an exception that escapes the routine, and it surfaces only here.
    Guarded([&] { routine.RethrowFailure(); });

    if (!routine.IsRunning()) {
        // Waiters go on at once instead of in the next pass. The check on awaited skips those that
        // have since moved on to another wait.
        for (const auto& waiter : std::exchange(routine.waiters, {})) {
            if (waiter && waiter->IsRunning() && waiter->awaited == &routine) {
                Resume(*waiter);
            }
        }
    }
}

void Scheduler::ResumeDue(Wait::Kind kind) {
    ++_passes;
    // The count is fixed beforehand: routines started during the pass are appended and have
    // already run to their first wait.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->IsDue(kind, _passes)) {
            Resume(*_routines[i]);
        }
    }
    Sweep();
}

void Scheduler::Sweep() {
    // A routine's locals may start or stop routines as they are destroyed, so they go once the list is whole again.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : _routines) {
        if (!routine->IsRunning()) {
            ended.push_back(std::move(routine));
        }
    }
    std::erase(_routines, nullptr);
}

void Scheduler::Clear() {
    // Locals destroyed with a routine may start new ones, so this repeats until none are left.
    while (!_routines.empty()) {
        std::exchange(_routines, {});
    }
}

std::size_t Scheduler::RunningCount() const {
    return std::ranges::count_if(_routines, [](const auto& routine) { return routine->IsRunning(); });
}

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler& scheduler = RunWide<Scheduler>();
    // Requires a routine resumed by the scheduler, as only Resume sets _current.
    RunningRoutine& waiting = *scheduler._current;
    waiting.resumeAt = routine;
    waiting.wait = *this;
    waiting.until = Time::Now(base) + seconds;
    waiting.sinceFrame = Time::Frame();
    waiting.sincePass = scheduler._passes;
}

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_routine) {
        _routine->stopped = true;
    }
}

void RoutineHandle::await_suspend(std::coroutine_handle<> routine) const {
    RunningRoutine& waiting = *RunWide<Scheduler>()._current;
    waiting.resumeAt = routine;
    waiting.awaited = _routine;
    // await_ready has found the routine running, so the reference is not empty here.
    _routine->waiters.emplace_back(&waiting);
}

namespace {

// Both parameters are kept in the coroutine's frame, so the callback outlives the call to
// StartDelayed. It is not called if the owner goes first.
Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    if (callback) {
        callback();
    }
}

} // namespace

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return RunWide<Scheduler>().Start(owner, std::move(routine));
}

RoutineHandle StartDelayed(Owner owner, Wait wait, std::function<void()> callback) {
    return StartRoutine(owner, CallAfter(wait, std::move(callback)));
}

void StopRoutines(Owner owner) {
    RunWide<Scheduler>().Stop(owner);
}

} // namespace Engine
