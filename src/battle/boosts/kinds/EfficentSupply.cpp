/*
 * Follows the number of cleared waves on the blackboard and lets the boost be offered once that
 * number reaches its minimum.
 */
#include "battle/boosts/kinds/EfficentSupply.h"

namespace Tarnwick::Brennova {

RL_EfficentSupplyBehavior::RL_EfficentSupplyBehavior(int minWaveCleared, StrategyConsistentData& consistentData)
    : _minWaveCleared(minWaveCleared), _consistentData(&consistentData) {
    consistentData.Fetch(this, "RefreshCardView", _view);
    consistentData.SubscribeAsListener<int>(this, "ClearedWaveCount", [this](auto count) { NoteWave(count); });
}

bool RL_EfficentSupplyBehavior::CheckRequirements() {
    // Reads the count afresh at each draw. With a minimum of 3, a count of 2 refuses and 3 allows.
    NoteWave(_consistentData->GetObjectByKey<int>("ClearedWaveCount"));
    return _currentWave && *_currentWave >= _minWaveCleared;
}

void RL_EfficentSupplyBehavior::NoteWave(std::shared_ptr<int> count) {
    // A missing count becomes nullopt, which refuses the offer even when the minimum is 0.
    _currentWave = count ? std::optional(*count) : std::nullopt;
}

} // namespace Tarnwick::Brennova
