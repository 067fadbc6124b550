#pragma once

#include "engine/ui/Handlers.h"

namespace Engine {

/// A window on a larger child, which a finger drags. It leaves a drag across its axis to the view around it.
/// Switched off, it stops scrolling and still clips.
class ScrollView final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    ScrollView();

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    /// Glides on after a flick.
    bool inertia = true;

    /// Raised with the normalised position, once in each frame in which that has changed.
    Event<Vec2> ValueChanged;

    /// From 0 at the content's left and bottom to 1 at its right and top; beyond them while it is overstretched.
    Vec2 NormalizedPosition() const;
    /// Setting a position ends any glide, and lays the content out first.
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

    /// Glides and springs, in real time. The layout step calls it.
    void Settle();

    void OnPointerDown(const PointerEvent& /*event*/) override { _velocity = Vec2(0); }
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _grab.reset(); }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// How far the content can travel, and how far it has, in pixels.
    Vec2 Range() const;
    Vec2 Offset() const;
    void SetOffset(int axis, float offset);
    void SetNormalized(int axis, float normalized);
    Vec2 LocalPoint(const PointerEvent& event) const;
    void Coast(int axis, float seconds);

    /// While it is dragged: the offset plus the finger's place, a sum that the drag keeps.
    std::optional<Vec2> _grab;
    Vec2 _velocity{0};
    Vec2 _lastOffset{0};
    std::optional<Vec2> _reported;
};

} // namespace Engine
