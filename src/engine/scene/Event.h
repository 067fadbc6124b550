#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Ref.h"

namespace Engine {

/// Names one handler of an event, so that it can be taken off alone.
using Subscription = std::uint64_t;

/// The part of an event that does not depend on its arguments. A copy of an event starts without handlers.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase& operator=(EventBase&&) noexcept = default;

    void Unsubscribe(Subscription subscription);
    /// Takes off every handler of that owner.
    void Unsubscribe(Owner owner);
    void Clear();

    static std::size_t LiveHandlerCount();

protected:
    struct Entry {
        explicit Entry(Owner owner);
        virtual ~Entry();
        bool IsDue() const { return !removed && owner.IsAlive(); }

        Owner owner;
        Subscription id = 0;
        /// The member function behind the handler, when there is one.
        std::any method;
        bool removed = false;
    };

    /// Shared with every raise under way, so that a handler may destroy the event.
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        Subscription lastId = 0;
        int raises = 0;

        void Prune();
    };

    Subscription Add(std::shared_ptr<Entry> entry);
    void RemoveIf(const std::function<bool(const Entry&)>& matches);

    std::shared_ptr<List> _list;
};

/// A multicast callback. Each handler has an owner and ends with it. Handlers run in subscription order; one added
/// during a raise waits for the next. A handler may raise, change or destroy the event, and may throw.
template <class... Args> class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Owner owner, Handler handler) {
        return Add(std::make_shared<TypedEntry>(owner, std::move(handler)));
    }

    /// Subscribes a member function, which takes either the event's arguments or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(T* owner, Method method) {
        auto entry = std::make_shared<TypedEntry>(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
        entry->method = method;
        return Add(std::move(entry));
    }

    using EventBase::Unsubscribe;

    template <class T, class Method> void Unsubscribe(T* owner, Method method) {
        RemoveIf([&](const Entry& entry) {
            const auto* subscribed = std::any_cast<Method>(&entry.method);
            return entry.owner == Owner(owner) && subscribed && *subscribed == method;
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<List> list = _list;
        if (!list) {
            return;
        }
        ++list->raises;
        for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
            auto& entry = static_cast<TypedEntry&>(*list->entries[i]);
            if (entry.IsDue()) {
                Guarded([&] { entry.handler(args...); });
            }
        }
        --list->raises;
        list->Prune();
    }

    /// A callback that calls the handlers subscribed at this moment, as long as their owners live.
    Handler Snapshot() const {
        Event copy;
        if (_list) {
            for (const auto& entry : _list->entries) {
                if (entry->IsDue()) {
                    copy.Subscribe(entry->owner, static_cast<TypedEntry&>(*entry).handler);
                }
            }
        }
        return [kept = std::make_shared<Event>(std::move(copy))](Args... args) { kept->Raise(args...); };
    }

private:
    struct TypedEntry final : Entry {
        TypedEntry(Owner owner, Handler handler) : Entry(owner), handler(std::move(handler)) {}
        Handler handler;
    };
};

} // namespace Engine
