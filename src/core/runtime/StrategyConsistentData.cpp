/*
 * Stores objects by id and wakes the listeners that waited for them.
 */
#include "core/runtime/StrategyConsistentData.h"

namespace Tarnwick::Brennova {

void StrategyConsistentData::Init(const std::string& id, SharedValue eventObject) {
    strategyDataDictionary.Set(id, std::move(eventObject));
    // Taken out before the call, so a listener that subscribes again waits for the next Init.
    if (const auto waiting = _listenerDictionary.extract(id)) {
        waiting.mapped().Raise();
    }
}

void StrategyConsistentData::ResetData() {
    _listenerDictionary.clear();
    strategyDataDictionary.Clear();
}

} // namespace Tarnwick::Brennova
