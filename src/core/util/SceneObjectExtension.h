#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Stage::SceneObjectExtension {

/// Destroys each object of the list, or the object of each component, and empties the list.
template <class T> void Destroy(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
    for (const Ref<T>& item : list) {
        if constexpr (std::is_same_v<T, Object>) {
            item->Destroy();
        } else {
            item->GetObject()->Destroy();
        }
    }
    list.clear();
}

template <class T> Ref<T> GetOrAddComponent(Ref<Object> object) {
    const Ref<T> present = object->Get<T>();
    return present ? present : object->Add<T>();
}

} // namespace Tarnwick::Brennova::Stage::SceneObjectExtension
