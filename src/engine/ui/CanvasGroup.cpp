/*
 * Lists a group's three settings by name for content to set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Calls.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

} // namespace Engine
