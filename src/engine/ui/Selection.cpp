#include "engine/ui/Selection.h"

#include "engine/scene/Run.h"
#include "engine/ui/Handlers.h"

namespace Engine::Selection {

namespace {

struct Focus {
    Ref<Object> object;
};

} // namespace

Ref<Object> Current() {
    return RunWide<Focus>().object;
}

void Set(Ref<Object> object) {
    if (object == Current()) {
        return;
    }
    Send(std::exchange(RunWide<Focus>().object, object), &ISelectHandler::OnDeselect);
    // The old object may have moved the focus on.
    if (object == Current()) {
        Send(object, &ISelectHandler::OnSelect);
    }
}

void Clear() {
    Set(nullptr);
}

} // namespace Engine::Selection
