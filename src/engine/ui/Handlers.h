#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The touch as a handler sees it, in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};

    Vec2 Travel() const { return position - pressPosition; }
};

// A component hears an event by implementing its interface. A touch goes to the nearest object at or above the one it
// hits that has such a component running, and there to each of them.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of a press that began on its object, wherever the finger is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears the finger slide or lift off its object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Hears a press that began and ended on its object, unless another object took it as a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A drag that no handler of an object accepts is offered to the objects above it.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Hears its object become, and cease to be, the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

/// The object's components of that interface that are active and enabled. The object may be gone.
template <class Handler> std::vector<Ref<Handler>> HandlersOn(Ref<Object> object) {
    auto handlers = object ? object->GetAll<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers, [](const auto& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The nearest object at or above this one that has such a handler.
template <class Handler> Ref<Object> FindReceiver(Ref<Object> object) {
    while (object && HandlersOn<Handler>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

/// Hands an event to an object, which is also how a handler forwards one:
///
///     Send(_list, &IDragHandler::OnDrag, event);
template <class Handler, class... Parameters, class... Args>
void Send(Ref<Object> object, void (Handler::*method)(Parameters...), const Args&... args) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        Guarded([&] { (handler.Get()->*method)(args...); });
    }
}

} // namespace Engine
