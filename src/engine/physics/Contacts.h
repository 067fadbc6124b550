#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Remembers which colliders touch, and tells their objects. Both sides hear each report before the next one begins,
/// whatever their hooks do, so every enter is followed by exactly one exit.
class Contacts {
public:
    /// Reports the exits since the last call, then the enters and stays, each in the order of the colliders' enabling.
    void Update();
    /// Reports the exits of a collider that has left the space.
    void EndAllOf(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Key {
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Contact {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    struct Report {
        Phase phase;
        Contact contact;
    };

    static std::vector<Contact> FindOverlaps();
    static void Tell(Ref<Collider> collider, Ref<Collider> other, Phase phase, bool isTrigger);

    void EndIf(const std::function<bool(const Contact&)>& isOver);
    void DeliverReports();

    std::map<Key, Contact> _touching;
    std::vector<Report> _reports;
    bool _isDelivering = false;
};

} // namespace Engine
