/*
 * Keeps one pair of clocks for the run, reached through RunWide, and moves both by one step in
 * each Advance. The step is limited once, then scaled by the speed for the game clock alone, so
 * both clocks share one frame count.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// After a hitch the game goes on from where it was, rather than leaping ahead.
constexpr float LongestFrame = 0.1f;

struct Clock {
    double now = 0;
    float delta = 0;

    void Advance(float seconds) {
        delta = seconds;
        now += seconds;
    }
};

struct Clocks {
    Clock game;
    Clock real;
    std::uint64_t frame = 0;
    float speed = 1;
    int targetFrameRate = 60;
};

const Clock& ClockOf(TimeBase base) {
    const Clocks& clocks = RunWide<Clocks>();
    return base == TimeBase::Game ? clocks.game : clocks.real;
}

} // namespace

double Time::Now(TimeBase base) {
    return ClockOf(base).now;
}

float Time::Delta(TimeBase base) {
    return ClockOf(base).delta;
}

std::uint64_t Time::Frame() {
    return RunWide<Clocks>().frame;
}

float Time::Speed() {
    return RunWide<Clocks>().speed;
}

void Time::SetSpeed(float speed) {
    RunWide<Clocks>().speed = std::max(speed, 0.0f);
}

int Time::TargetFrameRate() {
    return RunWide<Clocks>().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    RunWide<Clocks>().targetFrameRate = std::max(framesPerSecond, 1);
}

// A step of 0.5 s counts as 0.1 on the real clock and, at speed 2, as 0.2 on the game clock,
// because the cap comes before the speed. A negative step counts as 0.
void Time::Advance(float realSeconds) {
    Clocks& clocks = RunWide<Clocks>();
    const float seconds = std::clamp(realSeconds, 0.0f, LongestFrame);
    clocks.real.Advance(seconds);
    clocks.game.Advance(seconds * clocks.speed);
    ++clocks.frame;
}

} // namespace Engine
