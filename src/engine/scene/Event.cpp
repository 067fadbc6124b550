/*
 * Keeps an event's handlers in a shared list and takes them off in two steps: RemoveIf marks
 * entries, then Prune erases the marked ones and those whose owner has died. Prune does nothing
 * while a raise is counted in the list, so the indexes that raise walks by stay valid. The ways to
 * unsubscribe differ only in the test they hand to RemoveIf.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace Engine {

namespace {
std::size_t liveHandlers = 0;
}

EventBase::Entry::Entry(Owner owner) : owner(owner) {
    ++liveHandlers;
}

EventBase::Entry::~Entry() {
    --liveHandlers;
}

std::size_t EventBase::LiveHandlerCount() {
    return liveHandlers;
}

void EventBase::List::Prune() {
    const auto isSpent = [](const auto& entry) { return !entry->IsDue(); };
    if (raises == 0 && std::ranges::any_of(entries, isSpent)) {
        // A handler's captures may touch this event as they are destroyed, so they go once the list is whole again.
        const auto kept = entries;
        std::erase_if(entries, isSpent);
    }
}

Subscription EventBase::Add(std::shared_ptr<Entry> entry) {
    if (!_list) {
        _list = std::make_shared<List>();
    }
    // This second share keeps the list alive if pruning destroys captures that destroy the event.
    const std::shared_ptr<List> list = _list;
    list->Prune();
    // Ids count up from 1 within a list, so 0 names no handler.
    entry->id = ++list->lastId;
    list->entries.push_back(std::move(entry));
    return list->lastId;
}

void EventBase::RemoveIf(const std::function<bool(const Entry&)>& matches) {
    if (const std::shared_ptr<List> list = _list) {
        for (const auto& entry : list->entries) {
            entry->removed = entry->removed || matches(*entry);
        }
        list->Prune();
    }
}

void EventBase::Unsubscribe(Subscription subscription) {
    RemoveIf([&](const Entry& entry) { return entry.id == subscription; });
}

void EventBase::Unsubscribe(Owner owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
}

void EventBase::Clear() {
    RemoveIf([](const Entry&) { return true; });
}

} // namespace Engine
