#pragma once

#include "core/chest/ChestDefinitionSO.h"
#include "core/player/PlayerData.h"
#include "core/wallet/WalletRepositorySO.h"

namespace Tarnwick::Brennova::Player {

/// The ladder of player levels.
struct ProgressionDefinitionData {
    /// The experience needed to leave level 1, level 2 and so on. The level after the last has no cap.
    std::vector<int> LevelCaps;
    /// The chests for reaching level 2, level 3 and so on.
    std::vector<Meta::Data::ChestDefinitionSO*> Chests;

    int TopLevel() const { return static_cast<int>(LevelCaps.size()) + 1; }

    void Describe(Fields& fields) { fields("LevelCaps", LevelCaps)("Chests", Chests); }
};

/// The player's save file.
class PlayerRepository final : public Character::Repo::RepoBase<PlayerData> {
public:
    Player::ProgressionDefinitionData ProgressionDefinitionData;

    void Describe(Fields& fields);

private:
    void Repair(PlayerData& loaded) override;
};

/// The player's level, which grows from the experience in the wallet, and its chests.
class PlayerRepositorySO final : public Asset {
public:
    PlayerRepository Repository;
    std::string ExperienceCurrencyId = "Exp";

    PlayerData& Entity() { return Repository.Entity(); }

    /// The experience needed to leave that level. A level without a cap gets the nearest.
    int GetLevelCap(int level) const;
    /// The level that cannot be left.
    int TopLevel() const { return Ladder().TopLevel(); }
    /// Turns experience into levels, and saves both the player and the wallet.
    void CheckLevelUp();

    /// Null for a level without a chest.
    Meta::Data::ChestDefinitionSO* GetLevelUpReward(int level) const;
    /// The lowest level whose chest waits, or 0.
    int GetLastUnclaimedLevel();
    void MarkLevelUpRewardClaimed(int level);

    void Describe(Fields& fields) override;

private:
    const ProgressionDefinitionData& Ladder() const { return Repository.ProgressionDefinitionData; }

    Main::Wallet::WalletRepositorySO* walletRepository = nullptr;
};

} // namespace Tarnwick::Brennova::Player
