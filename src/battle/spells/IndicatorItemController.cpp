/*
 * Switches between two looks for a spell's landing place and keeps a list of the objects inside
 * its collider, fed by trigger events and by injected targets.
 */
#include "battle/spells/IndicatorItemController.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Tarnwick::Brennova {

void IndicatorItemController::Describe(Fields& fields) {
    fields("activeTransform", activeTransform)("passiveTransform", passiveTransform);
}

void IndicatorItemController::SpellUpdateIndicatorByAvailabilty(bool isEnable) {
    activeTransform->SetActive(isEnable);
    passiveTransform->SetActive(!isEnable);
}

std::vector<Ref<Object>> IndicatorItemController::GetCurrentTargets() const {
    // Destroyed targets are dropped from this copy only; the kept list may still hold them.
    std::vector<Ref<Object>> targets = _currentTargetList;
    std::erase_if(targets, [](Ref<Object> target) { return !target; });
    return targets;
}

void IndicatorItemController::OnTriggerEnter(Ref<Collider> other) {
    _currentTargetList.push_back(other->GetObject());
}

void IndicatorItemController::OnTriggerExit(Ref<Collider> other) {
    // Removes one entry, the earliest. An object listed twice, say by injection and by touch,
    // stays listed once.
    if (const auto found = std::ranges::find(_currentTargetList, other->GetObject());
        found != _currentTargetList.end()) {
        _currentTargetList.erase(found);
    }
}

} // namespace Tarnwick::Brennova
