/*
 * Turns experience from the wallet into player levels, and links levels to their chests. The
 * ladder sets the limits throughout: a loaded level and its claims are held to it, and levelling
 * stops at its top.
 */
#include "core/player/PlayerRepositorySO.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/save/SavedRecords.h"
#include "engine/platform/Files.h"

namespace Tarnwick::Brennova::Player {

void PlayerRepository::Describe(Fields& fields) {
    RepoBase::Describe(fields);
    fields("ProgressionDefinitionData", ProgressionDefinitionData);
}

void PlayerRepository::Repair(PlayerData& loaded) {
    int level = loaded.ProgressionInfo.Level();
    Character::Repo::HoldTo(level, 1, ProgressionDefinitionData.TopLevel(), _fileName, "the player's level");
    // Raises LevelChanged even when the loaded level was already within the limits.
    loaded.ProgressionInfo.SetLevel(level);

    // The first level has no chest.
    std::vector<int>& claimed = loaded.ClaimedRewardLevels;
    std::vector<int> sound;
    for (const int claim : claimed) {
        if (claim < 2 || claim > ProgressionDefinitionData.TopLevel()) {
            Log::Warning("{}.json claims the chest of level {}, which has none. The claim is left out.", _fileName,
                         claim);
        } else if (std::ranges::count(sound, claim) > 0) {
            Log::Warning("{}.json claims the chest of level {} more than once. It counts once.", _fileName, claim);
        } else {
            sound.push_back(claim);
        }
    }
    claimed = std::move(sound);
}

int PlayerRepositorySO::GetLevelCap(int level) const {
    // The first cap belongs to level 1, hence the last subtraction. The level is first held
    // between 1 and the one below the top: with a top of 5, level 5 reads index 3 and level 0
    // reads index 0.
    return Ladder().LevelCaps.at(std::max(1, std::min(level, TopLevel() - 1)) - 1);
}

void PlayerRepositorySO::CheckLevelUp() {
    ProgressionInfo& progression = Entity().ProgressionInfo;
    Main::Wallet::Wallet& wallet = walletRepository->Entity();

    const double experience = std::nearbyint(wallet.GetCurrency(ExperienceCurrencyId).Value());
    const int startLevel = std::max(progression.Level(), 1);
    int level = startLevel;
    int used = 0;
    // Each cap is the price of leaving one level, not a running total. With 250 experience and
    // caps of 100, 120 and 150, level 1 rises to 3, 220 is used and 30 stays in the wallet.
    while (level < TopLevel() && experience - used >= GetLevelCap(level)) {
        used += GetLevelCap(level++);
    }

    // The minimum of 1 serves only the count; without a gain, the stored level is set again
    // unchanged.
    progression.SetLevel(level > startLevel ? level : progression.Level());
    const Files::Together oneSave;
    Repository.Save();
    AnalyticsEventManager::Log_level_up(progression.Level());
    wallet.Spend(ExperienceCurrencyId, static_cast<float>(used));
    walletRepository->Save();
}

Meta::Data::ChestDefinitionSO* PlayerRepositorySO::GetLevelUpReward(int level) const {
    const auto& chests = Ladder().Chests;
    // The list starts with the chest of level 2, so level 2 reads index 0. Levels below 2 or past
    // the list give null.
    return level >= 2 && level - 2 < std::ssize(chests) ? chests[level - 2] : nullptr;
}

int PlayerRepositorySO::GetLastUnclaimedLevel() {
    const int level = Entity().LowestUnclaimedLevel();
    // A level above the top has no chest. With a top of 10, a player at 12 who has claimed 2 to 10
    // gets 11 from the search, and so 0 here.
    return level <= TopLevel() ? level : 0;
}

void PlayerRepositorySO::MarkLevelUpRewardClaimed(int level) {
    Entity().ClaimedRewardLevels.push_back(level);
    Repository.Save();
}

void PlayerRepositorySO::Describe(Fields& fields) {
    fields("walletRepository", walletRepository)("Repository", Repository);
    fields("ExperienceCurrencyId", ExperienceCurrencyId);
}

} // namespace Tarnwick::Brennova::Player
