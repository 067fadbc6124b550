#pragma once

#include <cstdint>

namespace Engine {

/// Game time follows the game speed and stands still at 0; real time does neither.
enum class TimeBase { Game, Real };

/// The run's two clocks. They move only when the run is stepped.
class Time {
public:
    /// Seconds since the run began.
    static double Now(TimeBase base = TimeBase::Game);
    /// The length of this frame in seconds.
    static float Delta(TimeBase base = TimeBase::Game);
    static std::uint64_t Frame();

    /// A new speed counts from the next frame on.
    static float Speed();
    static void SetSpeed(float speed);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Run;

    static void Advance(float realSeconds);
};

} // namespace Engine
