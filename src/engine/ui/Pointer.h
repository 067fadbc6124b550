#pragma once

#include "engine/ui/Handlers.h"

namespace Engine {

/// Turns the touch into pointer and drag events on the canvases.
class Pointer {
public:
    /// How far a press travels, in pixels, before it is offered as a drag.
    static constexpr float DragThreshold = 10;

    static Pointer& Current();

    /// The topmost object that takes touches at that point of the screen.
    static Ref<Object> HitAt(Vec2 point);
    /// The object that a press at that point is handed to.
    static Ref<Object> ReceiverAt(Vec2 point);
    /// Whether the object is an enabled, interactable control that a touch at its centre would reach.
    static bool IsTappable(Object& object);

    /// Whether the press began on that object and the finger is still on it.
    bool IsHolding(const Object& object) const;

    void Update();

private:
    /// A touch under way. Any of its objects may be hidden or destroyed before it ends.
    struct Press {
        Ref<Object> hit;
        Ref<Object> pressed;
        Ref<Object> over;
        Ref<Object> dragged;
        /// Cleared when a drag takes the touch away from the pressed object.
        bool isTap = true;
    };

    void Begin(Vec2 position);
    void Move(Vec2 position);
    void End();
    void MoveOver(Ref<Object> object);
    void OfferDrag();

    PointerEvent _event;
    Press _press;
};

} // namespace Engine
