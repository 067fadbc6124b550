/*
 * Keeps the state that targeting rules share: the user, its stat record and the outcome of the
 * last search.
 */
#include "units/targeting/Targeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

void Targeting::CheckNumOfTargets(int numOfTargets) {
    if (numOfTargets < 1) {
        throw std::invalid_argument("_numOfTargets must be 1 or more");
    }
}

ITargetingStrategy& Targeting::SetUser(Ref<Object> user) {
    _user = user;
    return *this;
}

ITargetingStrategy& Targeting::SetStat(Ref<CharacterStat> stat) {
    _stat = stat;
    return *this;
}

// The state is updated before the callback, which can therefore read the new target, or start
// another search without having its result overwritten.
void Targeting::Deliver(const Targets& targets, const TargetsCallback& targetsAcquired) {
    _hasTarget = true;
    if (!targets.empty()) {
        _currentTarget = targets.front()->SceneObject();
    }
    if (targetsAcquired) {
        targetsAcquired(targets);
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior
