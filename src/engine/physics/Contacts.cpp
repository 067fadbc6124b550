/*
 * Compares the pairs that overlap now with those remembered from before, and turns the difference
 * into reports. An update first ends the contacts that are gone, then enters or confirms the rest
 * one by one. Reports pass through one queue, so a hook that disables a collider only adds its
 * exits behind the report being told.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Space.h"
#include "engine/scene/World.h"

namespace Engine {

std::vector<Contacts::Contact> Contacts::FindOverlaps() {
    Space& space = RunWide<Space>();
    const LayerTable& layers = RunWide<LayerTable>();

    std::vector<Contact> overlaps;
    for (const Body& body : space.Rebuild()) {
        const LayerMask touched = layers.TouchedBy(body.object->GetLayer());
        if (touched == LayerMask()) {
            continue;
        }
        for (const Body* other : space.Overlapping(body.shape, touched)) {
            // The larger serial leaves out the body itself and takes each pair once, from the side
            // enabled first.
            if (other->serial > body.serial && !body.collider->IsJoinedTo(*other->collider)) {
                const bool isTrigger = body.collider->isTrigger || other->collider->isTrigger;
                // Bodies and search results both come in rising serial order, so the list is
                // sorted by key, as the binary search in Update needs.
                overlaps.push_back({{body.serial, other->serial, isTrigger}, body.collider, other->collider});
            }
        }
    }
    return overlaps;
}

void Contacts::Update() {
    const std::vector<Contact> overlaps = FindOverlaps();
    // isTrigger belongs to the key, so a pair that changes between solid and trigger ends its old
    // contact and enters a new one.
    EndIf(
        [&](const Contact& contact) { return !std::ranges::binary_search(overlaps, contact.key, {}, &Contact::key); });

    // A hook may have taken a collider out of the space, and even put it back somewhere else.
    const Space& space = RunWide<Space>();
    for (const Contact& contact : overlaps) {
        // A collider that has left has serial 0, and one that came back has a new serial.
        if (space.SerialOf(*contact.first) == contact.key.firstSerial &&
            space.SerialOf(*contact.second) == contact.key.secondSerial) {
            const bool isNew = _touching.try_emplace(contact.key, contact).second;
            _reports.push_back({isNew ? Phase::Enter : Phase::Stay, contact});
            DeliverReports();
        }
    }
}

void Contacts::EndAllOf(const Collider& collider) {
    EndIf([&](const Contact& contact) { return contact.first == &collider || contact.second == &collider; });
}

// Erases all ended contacts before it delivers, since a hook may come back here and change the
// map.
void Contacts::EndIf(const std::function<bool(const Contact&)>& isOver) {
    for (auto entry = _touching.begin(); entry != _touching.end();) {
        if (isOver(entry->second)) {
            _reports.push_back({Phase::Exit, entry->second});
            entry = _touching.erase(entry);
        } else {
            ++entry;
        }
    }
    DeliverReports();
}

void Contacts::DeliverReports() {
    // A call from within a hook only leaves its reports in the queue, and the outer loop delivers
    // them.
    if (std::exchange(_isDelivering, true)) {
        return;
    }
    for (std::size_t i = 0; i < _reports.size(); ++i) {
        // A copy, since a hook can make the queue grow and move its elements.
        const auto [phase, contact] = _reports[i];
        Tell(contact.first, contact.second, phase, contact.key.isTrigger);
        Tell(contact.second, contact.first, phase, contact.key.isTrigger);
    }
    _reports.clear();
    _isDelivering = false;
}

void Contacts::Tell(Ref<Collider> collider, Ref<Collider> other, Phase phase, bool isTrigger) {
    using Hook = void (Component::*)(Ref<Collider>);
    constexpr Hook Hooks[][3] = {
        {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit},
        {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit}};
    // The columns follow the order of Phase, so the two must change together.
    const Hook hook = Hooks[isTrigger][static_cast<int>(phase)];

    // A hidden object still hears of its exits, but not one that is going with its scene.
    const Ref<Object> object = collider->GetObject();
    if (!object->IsActiveInHierarchy() && World::Current().IsUnloading()) {
        return;
    }
    // By index, since a hook may add a component.
    for (std::size_t i = 0; i < object->OwnedComponents().size(); ++i) {
        if (Component& component = *object->OwnedComponents()[i]; component.IsEnabled()) {
            Guarded([&] { (component.*hook)(other); });
        }
    }
}

} // namespace Engine
