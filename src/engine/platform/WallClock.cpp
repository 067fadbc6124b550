/*
 * Gives the system's time after FollowSystem, and before that a fixed start plus the run's real
 * time.
 */
#include "engine/platform/WallClock.h"

#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

using Duration = std::chrono::duration<double>;

constexpr std::chrono::sys_days SteppedStart = std::chrono::year(2025) / 1 / 1;

struct Source {
    bool isSystem = false;
};

} // namespace

WallClock::TimePoint WallClock::Now() {
    if (RunWide<Source>().isSystem) {
        return std::chrono::system_clock::now();
    }
    // A Time::Now of 1.5 gives 1.5 seconds past midnight on 1 January 2025, rounded to the clock's
    // ticks.
    return SteppedStart + std::chrono::round<TimePoint::duration>(Duration(Time::Now(TimeBase::Real)));
}

double WallClock::SecondsSince(TimePoint moment) {
    return Duration(Now() - moment).count();
}

void WallClock::FollowSystem() {
    RunWide<Source>().isSystem = true;
}

} // namespace Engine
