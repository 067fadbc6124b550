#pragma once

#include "core/Prelude.h"
#include "engine/ui/Handlers.h"

namespace Tarnwick::Brennova {

/// Passes the drags on its object to whoever listens, and keeps presses from the objects above it.
class DragAndDropHandler final : public Component,
                                 public IPointerDownHandler,
                                 public IPointerUpHandler,
                                 public IPointerExitHandler,
                                 public IDragHandler {
public:
    Event<const PointerEvent&> OnDragEnd;
    Event<const PointerEvent&> OnDraging;

    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnPointerExit(const PointerEvent& /*event*/) override {}

    void OnDrag(const PointerEvent& event) override {
        InvokeAll(_dragCalls);
        OnDraging.Raise(event);
    }

    void OnEndDrag(const PointerEvent& event) override {
        InvokeAll(_dragEndCalls);
        OnDragEnd.Raise(event);
    }

    void Describe(Fields& fields) override { fields("OnDragEnd", _dragEndCalls)("OnDraging", _dragCalls); }

private:
    /// The listeners wired in content.
    std::vector<Call> _dragEndCalls;
    std::vector<Call> _dragCalls;
};

} // namespace Tarnwick::Brennova
