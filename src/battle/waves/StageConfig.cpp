/*
 * Describes the fields of the spawn and wave settings for reading, and answers questions about
 * them that need the enemy repository.
 */
#include "battle/waves/StageConfig.h"

#include "battle/coins/CoinController.h"

namespace Tarnwick::Brennova::Stage {

bool SpawnConfig::ContainsBoss() const {
    // Looks up each enemy's definition until it meets a boss, so EnemyRepo must be set unless the
    // list is empty, which gives false.
    return std::ranges::any_of(EnemyInfos,
                               [&](const EnemyInfo& info) { return EnemyRepo->GetEnemyDefinition(info.Id).IsBoss(); });
}

void SpawnConfig::Describe(Fields& fields) {
    // EnemyInfos is not a field here, because ReadWave fills it from the formation.
    fields("EnemyRepo", EnemyRepo)("WaveGridOffset", WaveGridOffset)("GridConfig", GridConfig);
}

void SpawnConfig::Check() const {
    if (!EnemyRepo || !GridConfig) {
        throw std::invalid_argument("EnemyRepo and GridConfig must be set");
    }
}

void WaveConfig::Describe(Fields& fields) {
    fields("MasteryTime", MasteryTime)("AdvancedManaGain", AdvancedManaGain)("Reward", Reward);
    fields("SingleCoinAmount", SingleCoinAmount)("PackCoinAmount", PackCoinAmount);
    fields("SingleCoinTemplate", SingleCoinTemplate)("PackCoinTemplate", PackCoinTemplate);
}

} // namespace Tarnwick::Brennova::Stage
