#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Handlers.h"

namespace Engine {

/// Base of the controls: it can be pressed, locked, and hold the focus. It changes how the Image of its own object is
/// drawn, never that image's fields: while pressed, a sprite `x` shows as `x_pressed` if there is such a picture.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    bool interactable = true;
    /// Shown while it is not interactable.
    Sprite disabledSprite;
    /// How many pixels its children are drawn lower while it is pressed.
    float sink = 0;

    void SetInteractable(bool value) { interactable = value; }
    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const;
    /// Takes the focus, as a tap does.
    void Select();

    /// What stands in for its image's sprite at the moment.
    Sprite Look(const Sprite& normal) const;

    void OnPointerDown(const PointerEvent& /*event*/) override { _isHeld = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _isHeld = false; }
    void OnSelect() override {}
    void OnDeselect() override {}

    void Describe(Fields& fields) override;

private:
    bool _isHeld = false;
};

} // namespace Engine
