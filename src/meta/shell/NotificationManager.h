#pragma once

#include <vector>

#include "core/commander/CommanderRepo.h"
#include "meta/commanders/CommanderSelectionView.h"
#include "meta/levels/LevelInfoView.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {

/// Counts the affordable upgrades and unlocks on the tabs' badges, and lights the arrows toward a neighbouring level
/// with a chest to claim and a neighbouring commander who can be upgraded or unlocked.
class NotificationManager final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Before level select, which names its first level as it is created.
    int ExecutionOrder() const override { return -1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void RosterNotification();
    void CommanderNotification();
    void CountCommanders();
    void OnCurrencyChanged();
    void OnCurrentLevelChanged(const Level::Data::LevelInfo& info);
    void CommanderindexChanged(int currentIndex);

    // A neighbour past either end of the list has nothing to offer.
    bool LevelNotification(const std::vector<Level::Data::LevelInfo*>& infos, int index) const;
    bool AllowUpdateCommanderAt(int index) const;
    bool AllowUpdateCommander(const Commander::Data::CommanderDefinition& commander) const;
    bool CanPay(float gold, const std::string& shardId, float shards) const;

    Main::Wallet::WalletRepositorySO* walletRepository = nullptr;
    Character::Repo::CharacterRepo* charRepository = nullptr;
    Commander::Data::CommanderRepo* commanderRepository = nullptr;
    Level::Data::LevelRepoSO* levelRepository = nullptr;
    Ref<Main::UI::LevelInfoView> levelInfoView;
    Ref<Main::UI::CommanderSelectionView> commanderView;
    /// The badges, each a child of its tab's toggle.
    Ref<Object> rosterNotification;
    Ref<Object> commanderNotification;
    Ref<Object> prevRewardNotification;
    Ref<Object> nextRewardNotification;
    Ref<Object> nextCommanderNotification;
    Ref<Object> prevCommanderNotification;
};

} // namespace Tarnwick::Brennova
