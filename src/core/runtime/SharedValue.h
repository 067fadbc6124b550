#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// How a reader gets a stored T: a Ref when T is Tracked, else a shared pointer. Empty when there is none.
template <class T> using Shared = std::conditional_t<std::is_base_of_v<Tracked, T>, Ref<T>, std::shared_ptr<T>>;

/// A value of any type in a store that outlives scenes. An object stays its writer's own, and reads as absent once it
/// is gone: hand over a Tracked one by Ref, pointer or reference, any other by shared pointer. Plain values are copied.
class SharedValue {
public:
    SharedValue() = default;
    SharedValue(std::nullptr_t) {}
    SharedValue(const Tracked& object) : _tracked(object.GetHandle()) {}
    SharedValue(const Tracked&&) = delete;
    SharedValue(const Tracked* object) : _tracked(object ? object->GetHandle() : Handle()) {}
    template <class T> SharedValue(const Ref<T>& object) : _tracked(object.GetHandle()) {}

    template <class T> SharedValue(const std::shared_ptr<T>& object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            *this = object.get();
        } else {
            _plain = std::weak_ptr<T>(object);
        }
    }

    template <class T>
    requires(!std::is_base_of_v<Tracked, T> && !std::is_pointer_v<T>) SharedValue(T value) {
        const auto copy = std::make_shared<T>(std::move(value));
        _plain = std::weak_ptr<T>(copy);
        _copy = copy;
    }

    /// Empty when the value is absent, gone or of another type.
    template <class T> Shared<T> As() const {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return Ref<T>::From(_tracked.Target());
        } else {
            const auto* plain = std::any_cast<std::weak_ptr<T>>(&_plain);
            return plain ? plain->lock() : nullptr;
        }
    }

private:
    Handle _tracked;
    std::any _plain;
    std::shared_ptr<void> _copy;
};

/// Values by key.
class SharedValues {
public:
    void Set(const std::string& key, SharedValue value) { _values[key] = std::move(value); }
    void Clear() { _values.clear(); }

    template <class T> Shared<T> Get(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : found->second.As<T>();
    }

private:
    std::map<std::string, SharedValue, std::less<>> _values;
};

} // namespace Tarnwick::Brennova
