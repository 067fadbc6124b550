#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Tracked;

/// A slot and a generation: names one Tracked object, and knows when that object is gone.
class Handle {
public:
    Handle() = default;

    bool IsAlive() const { return _generation != 0 && _slots[_slot].generation == _generation; }
    bool WasSet() const { return _generation != 0; }
    Tracked* Target() const { return IsAlive() ? _slots[_slot].target : nullptr; }

    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };

    static inline std::vector<Slot> _slots;
    static inline std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of all that a Ref can point to and that can own subscriptions, routines and tweens.
/// Plain game classes derive from it too; interfaces do not. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle GetHandle() const { return _handle; }

    static std::size_t LiveCount();

private:
    Handle _handle;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its target is gone. Using an empty one throws.
/// T may be an interface that the target implements, and may be incomplete where the Ref is only kept.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        if (tracked) {
            _target = target;
            _handle = tracked->GetHandle();
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _handle(other.GetHandle()) {}

    explicit operator bool() const { return _handle.IsAlive() && _target; }

    /// The target, or null. For the length of a call only: never store it.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            ThrowEmptyRef();
        }
        return _target;
    }

    /// The same target as another class or interface; empty when it is not one.
    template <class U> Ref<U> As() const { return Ref<U>::From(_handle.Target()); }

    static Ref From(Tracked* tracked) {
        Ref ref;
        ref._target = dynamic_cast<T*>(tracked);
        if (ref._target) {
            ref._handle = tracked->GetHandle();
        }
        return ref;
    }

    Handle GetHandle() const { return _handle; }

    template <class U> bool operator==(const Ref<U>& other) const { return _handle == other.GetHandle(); }
    bool operator==(const Tracked* other) const { return _handle.Target() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

/// What a subscription, a routine or a tween ends with. Pass `this` or a Ref.
class Owner {
public:
    Owner(const Tracked* owner) : _owner(owner ? owner->GetHandle() : Handle()) {}
    template <class T> Owner(const Ref<T>& owner) : _owner(owner.GetHandle()) {}

    /// Whatever scene is loaded now.
    static Owner CurrentScene();
    /// The run itself, for what goes on across scenes.
    static Owner WholeRun();

    /// This owner, but no longer than the current scene.
    Owner InThisScene() const;

    bool IsAlive() const { return _owner.IsAlive() && (!_limit.WasSet() || _limit.IsAlive()); }
    bool operator==(const Owner& other) const { return _owner == other._owner; }

private:
    Handle _owner;
    Handle _limit;
};

} // namespace Engine
