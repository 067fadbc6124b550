// The analytics events that report what is done with a card.

#include "battle/hand/CharacterCard.h"
#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova {

namespace {

EventParameters ParametersOf(const CharacterCard& card) {
    return {{"unit_type", card.CharacterType},
            {"mana_cost", ParameterText(card.ManaCost)},
            {"block_type", ParameterText(card.BlockLayout->UnitPositions)}};
}

} // namespace

void AnalyticsEventManager::Log_block_placed(const CharacterCard& card) {
    LogOfWave("block_placed", ParametersOf(card));
}

void AnalyticsEventManager::RotateBlock(const CharacterCard& card) {
    LogOfWave("block_rotate", ParametersOf(card));
}

} // namespace Tarnwick::Brennova
