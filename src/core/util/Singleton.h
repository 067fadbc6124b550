#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// A component of which one at a time is reached through `Instance`.
template <class T> class Singleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Instance() { return RunWide<Ref<T>>(); }

protected:
    /// Becomes the instance; when another is alive, destroys its own object and gives false.
    bool ClaimInstance() {
        if (const Ref<T> other = Instance(); other && other != this) {
            GetObject()->Destroy();
            return false;
        }
        RunWide<Ref<T>>() = static_cast<T*>(this);
        return true;
    }
};

/// A component that comes into being on first use, on an object of its own name that outlives every scene.
template <class T> class LazySingleton : public Component {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = RunWide<Ref<T>>();
        if (!instance) {
            const Ref<Object> host = Object::Create(std::string(ClassName<T>()));
            host->KeepAcrossScenes();
            instance = host->Add<T>();
        }
        return instance;
    }
};

} // namespace Tarnwick::Brennova
