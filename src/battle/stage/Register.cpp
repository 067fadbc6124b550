/*
 * Enters the stage's types in the given registry, with the three configuration assets in their own
 * call.
 */
#include "battle/stage/Register.h"

#include "battle/coins/CoinController.h"
#include "battle/stage/GameManager.h"

namespace Tarnwick::Brennova::Stage {

void RegisterStage(Registry& registry) {
    registry.Add<GameManager, CoinController>();
    registry.Add<LevelConfigSO, WaveBasis, IndicatorConfigSO>();
}

} // namespace Tarnwick::Brennova::Stage
