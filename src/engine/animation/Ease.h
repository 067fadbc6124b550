#pragma once

namespace Engine {

/// How a change is spread over its time. `Step` holds the old value to the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the change that is made at that share of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float time);

/// Frame lengths are floats, so sixty sixtieths may fall a hair short of a second.
inline bool HasReached(double elapsed, double moment) {
    return elapsed + 1e-5 >= moment;
}

} // namespace Engine
