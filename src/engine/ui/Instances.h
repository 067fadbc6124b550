#pragma once

#include <vector>

#include "engine/scene/Run.h"

namespace Engine {

/// Every component of one class, so that per-frame work need not search the scene. The class's constructor adds it.
template <class T> class Instances {
public:
    static void Add(T* component) {
        auto& all = RunWide<Instances>()._all;
        if (all.size() == all.capacity()) {
            std::erase_if(all, [](const Ref<T>& each) { return !each; });
        }
        all.emplace_back(component);
    }

    /// Those that are active and enabled, oldest first.
    static std::vector<Ref<T>> Running() {
        std::vector<Ref<T>> running;
        for (const Ref<T>& each : RunWide<Instances>()._all) {
            if (each && each->IsActiveAndEnabled()) {
                running.push_back(each);
            }
        }
        return running;
    }

private:
    std::vector<Ref<T>> _all;
};

} // namespace Engine
