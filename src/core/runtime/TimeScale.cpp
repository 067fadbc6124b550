/*
 * Passes the game speed to and from the engine's Time, and raises a run-wide event when SetScale
 * changes it.
 */
#include "core/runtime/TimeScale.h"

namespace Tarnwick::Brennova::TimeScale {

namespace {
struct SpeedChanged : Event<float> {};
} // namespace

float Scale() {
    return Time::Speed();
}

void SetScale(float scale) {
    if (scale != Scale()) {
        Time::SetSpeed(scale);
        ValueChanged().Raise(scale);
    }
}

Event<float>& ValueChanged() {
    return RunWide<SpeedChanged>();
}

} // namespace Tarnwick::Brennova::TimeScale
