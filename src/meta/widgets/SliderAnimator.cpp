/*
 * Builds one sequence from a list of slider steps and ends it with a final callback.
 */
#include "meta/widgets/SliderAnimator.h"

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Main::UI {

void SliderAnimator::Play(std::function<void()> onComplete, const std::vector<SliderAnimation>& animations) {
    // Otherwise the old sequence would go on moving the same slider.
    Stop();
    sequence = Sequence::Create(this);
    for (const SliderAnimation& step : animations) {
        slider->SetValue(step.fromValue);
        sequence.Append(Tweens::Slide(slider, step.toValue, step.duration)
                            .SetEase(step.ease)
                            .OnStart(this, step.onStart)
                            .OnUpdate(this, step.onUpdate)
                            .OnComplete(this, step.onComplete));
    }
    // Runs after the last step; the single-step Play passes an empty function.
    sequence.AppendCallback(std::move(onComplete));
}

} // namespace Tarnwick::Brennova::Main::UI
