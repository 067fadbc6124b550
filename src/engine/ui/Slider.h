#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A value from 0 to 1, shown as the fill amount of an image. While it is interactable, a finger sets it.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider();

    float value = 0;
    Ref<Image> fill;

    /// Limits the value to the range; what is not a number counts as 0.
    void SetValue(float newValue);
    /// Takes up a value that was written directly. The layout step calls it.
    void Settle() { SetValue(value); }

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& /*event*/) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
};

} // namespace Engine
