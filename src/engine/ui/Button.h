#pragma once

#include "engine/content/Calls.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that reports a tap.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// The listeners wired in content. They run first, and clearing `Clicked` leaves them alone.
    std::vector<Call> onClick;
    Event<> Clicked;

    /// Runs the listeners, also while the button is hidden or not interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
};

} // namespace Engine
