#pragma once

#include <memory>
#include <vector>

#include "battle/stage/Level.h"
#include "battle/waves/LevelConfigSO.h"
#include "core/level/LevelRepoSO.h"
#include "core/runtime/StrategyConsistentData.h"
#include "core/wallet/WalletRepositorySO.h"
#include "units/wall/PlayerWall.h"

namespace Tarnwick::Brennova {
class GridManager;
class PuzzleBlockManager;
} // namespace Tarnwick::Brennova

namespace Tarnwick::Brennova::Stage {

/// Puts a battle together: builds the level, hands the views what they show, and keeps the progress and the rewards.
class GameManager final : public Component {
public:
    /// Empty until the manager has been created.
    Ref<Level> CurrentLevel() const { return _currentLevel.get(); }
    /// There from the start, for components that are created before the manager.
    Player::Mana& GetMana() { return _mana; }
    /// The board columns above which enemies wait, from the left. Empty outside the prepare phase.
    std::vector<int> GetEnemyColumnList() const { return _indicatorController->IndicatorColumnList(); }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { InputHandle(); }

    const LevelConfigSO& _config() const { return *_levelInfo->Config.Get(); }
    void BindLevelViews();
    std::unique_ptr<Combat> CreateCombat(int index);
    void ProcessLevelProgress(bool isWin, int waveId);
    void OnLevelFinished(Level& level);
    void InputHandle();

    Player::Health _health;
    Player::Mana _mana;
    Brennova::Level::Data::LevelRepoSO* _levelRepo = nullptr;
    Brennova::Level::Data::LevelInfoSO* _levelInfo = nullptr;
    IndicatorConfigSO* _indicatorConfig = nullptr;
    Ref<Manager::UI::UIManager> _uIManager;
    Ref<PuzzleBlockManager> _puzzleBlockManager;
    Ref<GridManager> _gridManager;
    Main::Wallet::WalletRepositorySO* _walletRepo = nullptr;
    Enemy::Repo::EnemyRepo* _enemyRepo = nullptr;
    Character::Repo::CharacterRepo* _characterRepo = nullptr;
    StrategyConsistentData* _roguelikeConsistentData = nullptr;
    Ref<Player::PlayerWall> _playerWall;

    std::unique_ptr<ManaController> _manaController;
    std::unique_ptr<IndicatorController> _indicatorController;
    std::unique_ptr<CharacterManager> _charManager;
    std::unique_ptr<Level> _currentLevel;
    /// The level can be finished more than once by the debug key, but a won wave is paid once.
    std::size_t _paidRewardCount = 0;
};

} // namespace Tarnwick::Brennova::Stage
