// The tweens of the UI's images and controls.

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Engine {

Tween Tweens::Fill(Ref<Image> image, float amount, float seconds) {
    // Only the target goes through Saturated; what the setter is handed on the way is written as
    // it comes.
    return Value(
        image, [image] { return image->fillAmount; }, [image](float shown) { image->fillAmount = shown; },
        Saturated(amount), seconds);
}

Tween Tweens::Slide(Ref<Slider> slider, float value, float seconds) {
    // Reads the plain field but writes through SetValue, so that each step counts as a change made
    // to the slider.
    return Value(
        slider, [slider] { return slider->value; }, [slider](float shown) { slider->SetValue(shown); }, value, seconds);
}

Tween Tweens::ScrollHorizontally(Ref<ScrollView> view, float position, float seconds) {
    // Reads and writes the horizontal share alone.
    return Value(
        view, [view] { return view->NormalizedPosition().x; },
        [view](float shown) { view->SetHorizontalPosition(shown); }, position, seconds);
}

} // namespace Engine
