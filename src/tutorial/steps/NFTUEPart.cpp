/*
 * Looks up steps: infos by index or id, behaviours by index alone, so both lists need the same
 * order for an index to mean one step.
 */
#include "tutorial/steps/NFTUEPart.h"

namespace Tarnwick::Brennova {

NFTUEStepInfo* NFTUEPart::GetStepInfo(int index) {
    return ItemAt(_stepInfos, index);
}

NFTUEStepBehaviour* NFTUEPart::GetStepBehaviour(int index) {
    return ItemAt(_stepBehaviours, index);
}

NFTUEStepInfo& NFTUEPart::GetStepInfo(const std::string& id) {
    // The first match wins if an id is repeated.
    const auto info = std::ranges::find(_stepInfos, id, &NFTUEStepInfo::Id);
    if (info == _stepInfos.end()) {
        throw std::out_of_range(fmt::format("Tutorial {} has no step '{}'", Id, id));
    }
    return *info;
}

} // namespace Tarnwick::Brennova
