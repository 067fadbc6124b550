/*
 * Follows one touch from press to release and turns it into down, up, click, exit and drag events.
 * Begin records what was hit and which ancestor receives the press, Move tracks the object under
 * the finger and may hand the touch to a drag, and End decides whether it was a click. The press
 * record and the event are shared by these steps and last until the touch ends. A drag taken by
 * another object ends the tap, so the pressed object gets its up event early and no click.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Run.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Selection.h"

namespace Engine {

namespace {

bool TakesTouchAt(const Component& component, Vec2 point) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
        return graphic->TakesTouchAt(point);
    }
    // A list can be grabbed between its items.
    return dynamic_cast<const ScrollView*>(&component) && component.GetObject()->WorldRect().Contains(point);
}

// Climbs from the hit object to the nearest one that handles a press or a click, so a touch on a
// button's label reaches the button. Null when there is none.
Ref<Object> PressReceiver(Ref<Object> object) {
    while (object && HandlersOn<IPointerDownHandler>(object).empty() &&
           HandlersOn<IPointerClickHandler>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

bool IsSelectable(Ref<Object> object) {
    return std::ranges::any_of(HandlersOn<Selectable>(object), [](const auto& each) { return each->IsInteractable(); });
}

} // namespace

Pointer& Pointer::Current() {
    return RunWide<Pointer>();
}

Ref<Object> Pointer::HitAt(Vec2 point) {
    Ref<Object> hit;
    WalkCanvases([&](const Component& component, const Surroundings& surroundings) {
        if (surroundings.blocksRaycasts && (!surroundings.clip || surroundings.clip->Contains(point)) &&
            TakesTouchAt(component, point)) {
            // Each match replaces the one before, so the last in the walk's order wins.
            hit = component.GetObject();
        }
    });
    return hit;
}

Ref<Object> Pointer::ReceiverAt(Vec2 point) {
    return PressReceiver(HitAt(point));
}

bool Pointer::IsTappable(Object& object) {
    const Vec2 center = object.WorldRect().Center();
    // The last test finds whether something else covers the centre; the object's own children may,
    // as their touches climb to it.
    return PressReceiver(&object) == &object && (!object.Get<Selectable>() || IsSelectable(&object)) &&
           Rect{Vec2(0), Screen::Size()}.Contains(center) && ReceiverAt(center) == &object;
}

bool Pointer::IsHolding(const Object& object) const {
    return _press.isTap && _press.pressed == &object && _press.over && _press.over->IsWithin(object);
}

void Pointer::Update() {
    const std::optional<Touch> touch = Input::CurrentTouch();
    if (!touch) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        Begin(touch->position);
        return;
    }
    // An ending touch moves first, so that the release is judged at its final position.
    Move(touch->position);
    if (touch->phase == TouchPhase::Ended) {
        End();
    }
}

// A press on a control leaves the focus alone until it turns out to be a tap, so that a list of selectable cards can
// be scrolled, and a pop-up that closes with the focus outlives a press on its own buttons.
void Pointer::Begin(Vec2 position) {
    _event = {position, position};
    _press = {};
    _press.hit = _press.over = HitAt(position);
    _press.pressed = PressReceiver(_press.hit);
    if (!IsSelectable(_press.pressed)) {
        Selection::Clear();
    }
    Send(_press.pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void Pointer::Move(Vec2 position) {
    const bool hasMoved = std::exchange(_event.position, position) != position;
    if (!_press.hit && !_press.pressed && !_press.dragged) {
        return;
    }
    MoveOver(HitAt(position));
    if (hasMoved) {
        // While nobody takes the drag, each further movement offers it again.
        if (!_press.dragged && glm::length(_event.Travel()) >= DragThreshold) {
            OfferDrag();
        }
        Send(_press.dragged, &IDragHandler::OnDrag, _event);
    }
}

void Pointer::End() {
    // Null after a drag took the touch away, because OfferDrag has already sent the up event.
    const Ref<Object> pressed = _press.isTap ? _press.pressed : nullptr;
    // Decided before the up event, whose handlers could change what is under the finger.
    const bool isClick = pressed && IsHolding(*pressed);
    Send(pressed, &IPointerUpHandler::OnPointerUp, _event);
    if (isClick) {
        if (IsSelectable(pressed)) {
            Selection::Set(pressed);
        }
        // Handlers that ran just before may have hidden the object; then it gets no click.
        Send(FindReceiver<IPointerClickHandler>(pressed->IsActiveInHierarchy() ? pressed : nullptr),
             &IPointerClickHandler::OnPointerClick, _event);
    }
    Send(_press.dragged, &IDragHandler::OnEndDrag, _event);
    MoveOver(nullptr);
    _press = {};
}

void Pointer::MoveOver(Ref<Object> object) {
    Ref<Object> left = std::exchange(_press.over, object);
    // Stops at the first ancestor that also holds the new object: from a button's label to the
    // panel around the button, the label and the button are left, the panel is not.
    for (; left && !(object && object->IsWithin(*left)); left = left->Parent()) {
        Send(left, &IPointerExitHandler::OnPointerExit, _event);
    }
}

void Pointer::OfferDrag() {
    const auto accepts = [this](const Ref<IDragHandler>& handler) { return handler->AcceptsDrag(_event); };
    Ref<Object> taker = _press.hit;
    while (taker && std::ranges::none_of(HandlersOn<IDragHandler>(taker), accepts)) {
        taker = taker->Parent();
    }
    if (!taker) {
        return;
    }
    _press.dragged = taker;
    // An object that drags itself, such as a slider, stays pressed and gets its up event at the
    // end.
    if (taker != _press.pressed) {
        _press.isTap = false;
        Send(_press.pressed, &IPointerUpHandler::OnPointerUp, _event);
        Selection::Clear();
    }
    Send(taker, &IDragHandler::OnBeginDrag, _event);
}

} // namespace Engine
