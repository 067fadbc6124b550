/*
 * Works out a control's state and look on demand from its own flag, the canvas groups above it and
 * the current press.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/Calls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Selection.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    for (Ref<Object> object = GetObject(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        // A group on the control's own object counts too; a disabled group locks nothing.
        if (group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

bool Selectable::IsPressed() const {
    // The held flag stays set when the finger slides off, so the pointer is asked whether it is
    // still there.
    return _isHeld && Pointer::Current().IsHolding(*GetObject()) && IsInteractable();
}

void Selectable::Select() {
    Selection::Set(GetObject());
}

Sprite Selectable::Look(const Sprite& normal) const {
    if (disabledSprite && !IsInteractable()) {
        return disabledSprite;
    }
    // A missing pressed picture falls back to the normal one.
    const Sprite pressed = normal && IsPressed() ? Sprite::Find(fmt::format("{}_pressed", normal.Name())) : Sprite();
    return pressed ? pressed : normal;
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable)("disabledSprite", disabledSprite)("sink", sink);
}

} // namespace Engine
