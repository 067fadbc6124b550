#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBack(float t) {
    // Swings back by a tenth.
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float InElastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos(2 * Pi * (t - 1) / Period);
}

/// Three hops, each twice as long and four times as high as the last, and the first half of a fourth.
float InBounce(float t) {
    const float time = t * 11;
    const float reach = time < 1 ? 0.5f : time < 3 ? 1 : time < 7 ? 2 : 4;
    const float fromPeak = time - (3 * reach - 1);
    return (reach * reach - fromPeak * fromPeak) / 16;
}

/// The `In` curve of each family, in the order of Ease. `Out` and `InOut` are its mirror images.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

} // namespace

float Eased(Ease ease, float time) {
    if (time >= 1) {
        return 1;
    }
    if (time <= 0 || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Linear) {
        return time;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0:
        return in(time);
    case 1:
        return 1 - in(1 - time);
    default:
        return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace Engine
