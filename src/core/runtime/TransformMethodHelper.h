#pragma once

#include "core/util/Singleton.h"

namespace Tarnwick::Brennova {

/// Creates and destroys scene objects on behalf of plain classes.
class TransformMethodHelper final : public LazySingleton<TransformMethodHelper> {
public:
    /// An unrotated copy, as a child of `parent` and at its position.
    template <class T> Ref<T> InstantiateObject(const Template<T>& original, Ref<Object> parent) {
        return Instantiate(original, parent, parent->Position());
    }

    /// An unrotated copy without a parent.
    template <class T> Ref<T> InstantiateObject(const Template<T>& original, Vec2 position) {
        return Instantiate(original, nullptr, position);
    }

    /// Does nothing when it is already gone.
    void DestroyObject(Ref<Object> object) {
        if (object) {
            object->Destroy();
        }
    }
};

} // namespace Tarnwick::Brennova
