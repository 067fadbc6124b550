/*
 * Ranks the objects that a physics query returns and delivers the best units among them. A start
 * tries at once; if that yields nobody and there is a user, a routine repeats the attempt frame by
 * frame until one succeeds or the user is gone. A failed attempt raises the not-found event.
 */
#include "units/targeting/RankedTargeting.h"

#include "engine/physics/Physics.h"

namespace Tarnwick::Brennova::UnitBehavior {

void RankedTargeting::StartTargeting(TargetsCallback targetsAcquired) {
    _hasTarget = false;
    _routine = {};
    // Most searches succeed at once, and need no routine.
    if (TryDeliver(targetsAcquired)) {
        return;
    }
    if (_user) {
        Poll(KeepSearching(std::move(targetsAcquired)));
    }
    // Raised once the routine is stored, so a listener that calls StopTargeting reaches the new
    // search.
    OnTargetNotFound();
}

Routine RankedTargeting::KeepSearching(TargetsCallback targetsAcquired) {
    do {
        co_await NextFrame();
        if (TryDeliver(targetsAcquired)) {
            co_return;
        }
        OnTargetNotFound();
    } while (_user);
}

bool RankedTargeting::TryDeliver(const TargetsCallback& targetsAcquired) {
    const Targets best = FindBest();
    if (best.empty()) {
        return false;
    }
    Deliver(best, targetsAcquired);
    return true;
}

Targets RankedTargeting::FindBest() {
    const float radius = Radius();
    if (!_user || radius <= 0) {
        return {};
    }
    const Vec2 center = _user->Position();
    // The smallest rank wins in both directions: descending keys 3 and 7 become -3 and -7, so 7
    // comes first.
    const float sign = _direction == Direction::Ascending ? 1 : -1;
    _candidates.clear();
    for (const Ref<Collider>& collider : Query(center, radius)) {
        const Object& object = *collider->GetObject();
        _candidates.push_back({sign * _key(object, center), &object});
    }

    // Looking for the unit on an object is the dear part, so only the winners are asked.
    Targets best;
    while (!_candidates.empty() && std::ssize(best) < _numOfTargets) {
        // min_element takes the first of equals and erase keeps the rest in order, which preserves
        // ties. An object without an agent is dropped without using up a place.
        const auto next = std::ranges::min_element(_candidates, {}, &Candidate::rank);
        if (const auto agent = next->object->Get<ICombatAgent>()) {
            best.push_back(agent);
        }
        _candidates.erase(next);
    }
    return best;
}

float RankedTargeting::SquaredDistance(const Object& candidate, Vec2 center) {
    // Squares sort as the distances do, without a root: an offset of (3, 4) gives 25.
    const Vec2 offset = candidate.Position() - center;
    return glm::dot(offset, offset);
}

RankedTargeting::Colliders RankedTargeting::Query(Vec2 center, float radius) const {
    return Physics::OverlapCircle(center, radius, _layerMask);
}

} // namespace Tarnwick::Brennova::UnitBehavior
