#pragma once

#include <unordered_map>

#include "core/runtime/SharedValue.h"

namespace Tarnwick::Brennova {

/// A blackboard: the parts of a battle find each other on it by key, whichever is created first.
class StrategyConsistentData final : public Asset {
public:
    /// Stores the object, then calls the listeners that wait for the id, once each.
    void Init(const std::string& id, SharedValue eventObject);

    template <class T> Shared<T> GetObjectByKey(std::string_view key) const {
        return strategyDataDictionary.Get<T>(key);
    }

    /// Calls back at the next Init of the id, even when it holds an object now.
    template <class T>
    void SubscribeAsListener(Owner owner, const std::string& id, std::function<void(Shared<T>)> listener) {
        if (listener) {
            _listenerDictionary[id].Subscribe(owner, [this, id, listener] { listener(GetObjectByKey<T>(id)); });
        }
    }

    /// Calls back with the object: at once when it is there, else when it arrives.
    template <class T> void WhenStored(Owner owner, const std::string& id, std::function<void(Shared<T>)> listener) {
        if (const Shared<T> stored = GetObjectByKey<T>(id)) {
            listener(stored);
        } else {
            SubscribeAsListener<T>(owner, id, std::move(listener));
        }
    }

    /// Likewise fills a field of the owner: `blackboard->Fetch(this, "Grid", _grid)`.
    template <template <class> class Pointer, class T>
    void Fetch(Owner owner, const std::string& id, Pointer<T>& field) {
        WhenStored<T>(owner, id, [&field](Shared<T> stored) { field = stored; });
    }

    /// Forgets every object and every listener.
    void ResetData();

private:
    SharedValues strategyDataDictionary;
    std::unordered_map<std::string, Event<>> _listenerDictionary;
};

} // namespace Tarnwick::Brennova
