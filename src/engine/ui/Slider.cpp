/*
 * Maps the finger's horizontal place on the track to the value and passes that on to the fill
 * image.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Calls.h"
#include "engine/ui/Instances.h"

namespace Engine {

Slider::Slider() {
    Instances<Slider>::Add(this);
}

void Slider::SetValue(float newValue) {
    value = Saturated(newValue);
    if (fill) {
        fill->fillAmount = value;
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) {
        const Rect track = (fill ? fill->GetObject() : GetObject())->WorldRect();
        // On a track from 200 to 500, a finger at 275 gives 75 / 300 = 0.25; beyond the ends,
        // SetValue limits it.
        SetValue((event.position.x - track.min.x) / track.Size().x);
    }
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value)("fill", fill);
}

} // namespace Engine
