#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due, not from when it came, keeps late wake-ups from lowering the rate.
    // Time lost to a slow frame is not made up for.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Engine
