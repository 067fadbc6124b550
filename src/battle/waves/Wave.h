#pragma once

#include <optional>
#include <vector>

#include "battle/waves/StageConfig.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova::Stage {

/// The enemies of one wave, from their waiting above the board until the last is gone.
class Wave final : public Tracked {
public:
    /// The last enemy is gone, by a blow or at the wall.
    Event<> Finished;

    /// Both configurations must outlive the wave.
    Wave(const SpawnConfig& spawnConfig, const WaveConfig& waveConfig)
        : _config(spawnConfig), _waveConfig(waveConfig) {}

    const std::vector<EnemyInfo>& EnemyInfos() const { return _config.EnemyInfos; }
    float Mastery() const { return _waveConfig.MasteryTime; }
    float ManaGain() const { return _waveConfig.AdvancedManaGain; }
    const Main::Wallet::Currency& Reward() const { return _waveConfig.Reward; }
    const std::vector<Ref<CoinController>>& CoinList() const { return _coinList; }

    /// Sets the enemies out, standing still, and hands out their coins.
    void Begin() { Create(); }
    /// Sends them on their way.
    void Progress();
    /// Stops those that are left; their deaths no longer count or drop coins.
    void End();

private:
    void Create();
    void CreateGrid();
    void HandOutCoins();
    void RemoveEnemy(Ref<Object> enemy);

    const SpawnConfig& _config;
    const WaveConfig& _waveConfig;
    std::optional<Grid> _grid;
    std::vector<Ref<Object>> _enemies;
    std::vector<Ref<CoinController>> _coinList;
};

/// A grid of so many rows that lies along the board's top edge, moved by the offset.
Grid GridAboveBoard(const GridRepository& board, int rows, Vec2 offset);

} // namespace Tarnwick::Brennova::Stage
