/*
 * Keeps one list of animated components for the run and moves on those that are active.
 */
#include "engine/animation/Animated.h"

#include "engine/scene/Run.h"

namespace Engine {

namespace {

struct Listed {
    Ref<Component> component;
    Animated* animated;
};

} // namespace

void Animated::Enlist(Component& self) {
    if (!std::exchange(_isListed, true)) {
        RunWide<std::vector<Listed>>().push_back({&self, this});
    }
}

void Animated::AnimateAll() {
    auto& list = RunWide<std::vector<Listed>>();
    std::erase_if(list, [](const Listed& listed) { return !listed.component; });
    // The count is taken beforehand, so a component enlisted during the step waits for the next
    // one. An index stays valid when the list grows.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i].component->IsActiveAndEnabled()) {
            Guarded([&] { list[i].animated->Animate(); });
        }
    }
}

} // namespace Engine
