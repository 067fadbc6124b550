#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    // A content listener often hides the screen, whose code then unsubscribes: it still hears this click.
    const auto raiseClicked = Clicked.Snapshot();
    InvokeAll(onClick);
    raiseClicked();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        Click();
    }
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

} // namespace Engine
