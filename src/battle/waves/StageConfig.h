#pragma once

#include <string>
#include <vector>

#include "core/wallet/Wallet.h"
#include "units/grid/GridRepository.h"
#include "units/repo/EnemyRepo.h"

namespace Tarnwick::Brennova {
class CoinController;
}

namespace Tarnwick::Brennova::Stage {

/// One enemy of a wave.
struct EnemyInfo {
    std::string Id;
    /// The board's column, and the row counted upwards from the board's top edge.
    Vec2i Position{0};
    int Level = 1;
};

/// Who a wave's enemies are, and where they wait.
struct SpawnConfig {
    /// In the order in which they are created.
    std::vector<EnemyInfo> EnemyInfos;
    Enemy::Repo::EnemyRepo* EnemyRepo = nullptr;
    /// From the board's top left corner.
    Vec2 WaveGridOffset{0};
    GridRepository* GridConfig = nullptr;

    bool ContainsBoss() const;

    void Describe(Fields& fields);
    void Check() const;
};

/// What a wave is worth.
struct WaveConfig {
    /// The seconds within which a win earns extra mana.
    float MasteryTime = 0;
    /// The rise of the soft cap after this wave; below 0, the level's own.
    float AdvancedManaGain = -1;
    Main::Wallet::Currency Reward{Main::Wallet::GoldId, 100};
    int SingleCoinAmount = 5;
    int PackCoinAmount = 3;
    Template<CoinController> SingleCoinTemplate;
    Template<CoinController> PackCoinTemplate;

    void Describe(Fields& fields);
};

/// One wave.
struct CombatConfig {
    Stage::SpawnConfig SpawnConfig;
    Stage::WaveConfig WaveConfig;
};

/// One wave of a level's configuration.
class CombatConfigSO final : public Asset, public CombatConfig {};

/// A level's mana.
struct LevelConfig {
    /// The rise of the soft cap after a won wave.
    float ManaGain = 1;
    /// The soft cap and the mana at the start.
    float DefaultSoftCap = 0;

    void Describe(Fields& fields) { fields("ManaGain", ManaGain)("DefaultSoftCap", DefaultSoftCap); }
};

} // namespace Tarnwick::Brennova::Stage
