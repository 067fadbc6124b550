/*
 * Reads the saved state through the game's own repositories and reduces it to named numbers, so
 * that two moments of a run can be compared. Achievements may rise but not fall, while the ledger
 * must stay equal to the one taken at the opening. Both rest on ClaimedChests, and the ledger also
 * works out past spending from the levels reached. SaveVeteran goes the other way and writes
 * progress for a run to start from.
 */
#include "stress/Progress.h"

#include <algorithm>
#include <set>

#include "engine/platform/Preferences.h"
#include "playtest/Holdings.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

using namespace Holdings;

namespace {

constexpr const char* TutorialKeys[]{"IsFTUECompleted", "IsMetaFTUE1Finished", "IsMetaFTUE2Finished"};

// Gathers the chests from two sources: the milestones within levels and the rewards for player
// levels. A chest that is claimed in several places is listed once for each, so that the ledger
// takes off its contents as often.
std::vector<const Meta::Data::ChestDefinitionSO*> ClaimedChests() {
    std::vector<const Meta::Data::ChestDefinitionSO*> chests;
    for (const Level::Data::LevelInfo* level : Levels().GetAllLevelInfo()) {
        for (const auto& [wave, chest] : level->Rewards) {
            if (Levels().IsMilestoneRewardClaimed(level->ID, wave)) {
                chests.push_back(chest);
            }
        }
    }
    for (const int level : Progression().Entity().ClaimedRewardLevels) {
        // A claim of a level without a reward, which only a damaged file can hold, gave nothing.
        if (const auto* chest = Progression().GetLevelUpReward(level)) {
            chests.push_back(chest);
        }
    }
    return chests;
}

// No record of purchases is read; the sums follow from the present levels and the price tables. A
// change to how the game charges for a level must be matched here, or the accounts will seem to be
// off.
void AddSpendings(Figures& ledger) {
    for (const auto& fighter : Fighters().GetCharacterStatuses()) {
        // Row 0 is the price of unlocking. An unlocked fighter at level 3 has paid rows 0, 1 and
        // 2, and a locked one at level 1 has paid nothing.
        for (int level = fighter.IsUnlocked ? 0 : 1; level < fighter.Level; ++level) {
            ledger[fighter.Id] += Fighters().GetCharacterUpgradeCost(fighter.Id).CostAt(level).CardCost;
        }
    }
    for (const auto* commander : Commanders().GetAllCommanderDefinitions()) {
        const auto& status = Commanders().GetCommanderStatus(commander->Id());
        // A commander's unlocking has a price of its own, so the upgrades below start at level 1.
        ledger[status.Id] += status.IsUnlocked ? commander->UnlockShardCost() : 0;
        for (int level = 1; level < status.Level; ++level) {
            ledger[status.Id] += commander->GetLevelData(level).UpgradeCost().ShardCost();
        }
    }
    // A player at level 3 has used up the caps of levels 1 and 2.
    for (int level = 1; level < Progression().Entity().ProgressionInfo.Level(); ++level) {
        ledger[Progression().ExperienceCurrencyId] += Progression().GetLevelCap(level);
    }
}

void CheckTeam() {
    // Multisets keep duplicates, so a fighter who sits in two slots does not pass for one who was
    // selected once.
    std::multiset<std::string> selected;
    for (const auto& fighter : Fighters().GetCharacterStatuses()) {
        if (fighter.IsSelected) {
            Require(fighter.IsUnlocked, "{} is in the team, but locked", fighter.Id);
            selected.insert(fighter.Id);
        }
    }
    std::multiset<std::string> slotted;
    for (const auto& slot : Fighters().GetSlotIndices()) {
        slotted.insert(slot.Id);
    }
    Require(selected == slotted, "The team is {}, but its slots hold {}", fmt::join(selected, ", "),
            fmt::join(slotted, ", "));
}

} // namespace

Figures Achievements() {
    Figures figures{{"the player's level", Progression().Entity().ProgressionInfo.Level()}};
    // The game knows a tutorial as not started (-1), started (0) or finished (1), and any other flag as started.
    for (const char* key : TutorialKeys) {
        const int flag = Preferences::GetInt(key);
        // A flag of 7 counts as 0. Taken as it is, it would make finishing the tutorial, with a
        // flag of 1, look like a loss.
        figures[key] = flag == 1 ? 1 : std::clamp(flag, -1, 0);
    }
    for (const auto& [level, wave] : Levels().GetAllLevelProgresses()) {
        figures["the waves of level " + level] = wave;
    }
    for (const auto* chest : ClaimedChests()) {
        // An unclaimed chest gets no figure at all, so a claim that vanishes is reported as gone.
        figures["the claim of " + chest->ChestId()] = 1;
    }
    for (const auto& fighter : Fighters().GetCharacterStatuses()) {
        // A locked fighter counts as 0 whatever level is stored, which makes unlocking a rise and
        // locking again a loss.
        figures["the level of " + fighter.Id] = fighter.IsUnlocked ? fighter.Level : 0;
    }
    for (const auto& [id, commander] : Commanders().CommanderIdStatusMap()) {
        figures["the level of " + id] = commander->IsUnlocked ? commander->Level : 0;
    }
    return figures;
}

void CheckNothingLost(const Figures& before, const Figures& after) {
    // Walks the earlier figures alone, so anything new in the later ones is accepted.
    for (const auto& [what, earlier] : before) {
        const auto now = after.find(what);
        Require(now != after.end() && now->second >= earlier, "Lost: {} was {} and is {}", what, earlier,
                now == after.end() ? "gone" : fmt::to_string(now->second));
    }
}

// Say 30 cards are held at first. A chest gives 20 and an upgrade costs 10, so 40 are held; 40 +
// 10 - 20 is 30 again. Gold is dropped last, because taking off a chest's contents would create a
// missing entry anew.
Figures Ledger() {
    Figures ledger;
    for (const std::string& id : WalletRepo().Entity().CurrencyIds()) {
        ledger[id] = WalletRepo().Entity().GetCurrency(id).Value();
    }
    AddSpendings(ledger);
    const auto takeOff = [&](const auto& amounts) {
        for (const auto& [id, amount] : amounts) {
            ledger[id] -= amount;
        }
    };
    for (const auto* chest : ClaimedChests()) {
        takeOff(chest->CharacterShardAmountMap());
        takeOff(chest->CommanderShardAmountMap());
        takeOff(chest->SoftCurrencyAmountMap());
    }
    // Battles pay Gold too, and no file counts them.
    ledger.erase(Main::Wallet::GoldId);
    return ledger;
}

void CheckAccounts(const Figures& openingLedger) {
    // This covers Gold as well, which the ledger leaves out.
    for (const std::string& id : WalletRepo().Entity().CurrencyIds()) {
        const float balance = WalletRepo().Entity().GetCurrency(id).Value();
        Require(balance >= 0, "The balance of {} is {}", id, balance);
    }
    for (const auto& [id, sum] : Ledger()) {
        // The match is exact, and a kind that the opening ledger lacks makes at() throw.
        Require(sum == openingLedger.at(id), "The accounts of {} are off by {:+}", id, sum - openingLedger.at(id));
    }
    CheckTeam();
}

bool AreTutorialsFinished() {
    return std::ranges::all_of(TutorialKeys, [](const char* key) { return Preferences::GetInt(key) == 1; });
}

void SaveVeteran(int levelsWon) {
    for (const char* key : TutorialKeys) {
        Preferences::SetInt(key, 1);
    }
    const auto levels = Levels().GetAllLevelInfo();
    // The count may not exceed the number of levels, or at() throws.
    for (int index = 0; index < levelsWon; ++index) {
        Levels().SetLevelProgress(levels.at(index)->ID, levels.at(index)->MaxProgress);
    }
}

} // namespace Tarnwick::Brennova::Stress
