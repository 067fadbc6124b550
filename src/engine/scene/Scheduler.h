#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

/// Keeps the run's started routines and resumes those whose wait is over, in the order they were started.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Start(Owner owner, Routine routine);
    void Stop(Owner owner);

    void ResumeDue(Wait::Kind kind);
    /// Frees the routines that have ended. Must not be called from inside one.
    void Sweep();
    void Clear();

    std::size_t RunningCount() const;

private:
    friend struct Wait;
    friend class RoutineHandle;

    void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    RunningRoutine* _current = nullptr;
    std::uint64_t _passes = 0;
};

} // namespace Engine
