#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Slider.h"

namespace Tarnwick::Brennova::Main::UI {

/// One eased change of a slider's value. Each callback may be empty.
struct SliderAnimation {
    float fromValue = 0;
    float toValue = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onStart = {};
    /// Gets the share of the time that has passed, whatever the ease.
    std::function<void(float)> onUpdate = {};
    std::function<void()> onComplete = {};
};

/// Animates one slider. Each play replaces the one before, whose remaining callbacks never run.
class SliderAnimator final : public Tracked {
public:
    explicit SliderAnimator(Ref<Slider> slider) : slider(slider) {}

    void Play(float fromValue, float toValue, float duration, Ease ease) { Play({fromValue, toValue, duration, ease}); }
    void Play(const SliderAnimation& data) { Play({}, {data}); }
    /// The slider shows the last step's `fromValue` at once, and each step goes on from wherever the slider then is.
    void Play(std::function<void()> onComplete, const std::vector<SliderAnimation>& animations);
    /// The slider keeps its value.
    void Stop() { sequence.Kill(); }

private:
    Ref<Slider> slider;
    Sequence sequence;
};

} // namespace Tarnwick::Brennova::Main::UI
