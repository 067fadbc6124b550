#pragma once

#include <chrono>

/// The date and time. A stepped run starts at a fixed date and counts its own frames, so that it repeats exactly.
namespace Engine::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
double SecondsSince(TimePoint moment);

/// From now on this run reads the system's clock.
void FollowSystem();

} // namespace Engine::WallClock
