/*
 * Flattens the saved state into lines of text and judges what became of it after a save was
 * damaged. Held is meant to be taken once from the sound save and once from the loaded one, and
 * CheckKept compares the two, sparing what the mutation touched. CheckInRange needs no earlier
 * state: it holds the live values against the limits that the content sets. Figures are named
 * "file|record|field", and CheckKept relies on that form.
 */
#include "stress/fuzz/Holding.h"

#include "engine/platform/Preferences.h"
#include "playtest/Holdings.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

using namespace Holdings;

namespace {

/// Stands for a preference that the run does not have.
constexpr int Absent = -123456789;

/// The record of a figure: the second of its parts.
std::string RecordOf(const std::string& figure) {
    // In "Player|3|claimed" the first bar is at 6, so the record starts at 7 and ends before the
    // bar at 8, which gives "3". A record that held a bar itself would be cut short.
    const auto start = figure.find('|') + 1;
    return figure.substr(start, figure.find('|', start) - start);
}

} // namespace

// The sound preferences supply the keys and the kinds of their values; the values themselves are
// read from the running game.
Holding Held(const Json& soundPreferences) {
    Holding held;
    // Everything becomes text, so levels, flags and lists can share one map and be compared in one
    // way.
    const auto put = [&](std::string_view file, std::string_view record, std::string_view field, const auto& value) {
        held[fmt::format("{}|{}|{}", file, record, field)] = fmt::to_string(value);
    };
    std::vector<std::string> team;
    for (const auto& fighter : Fighters().GetCharacterStatuses()) {
        put("CharacterStatuses", fighter.Id, "Level", fighter.Level);
        put("CharacterStatuses", fighter.Id, "IsUnlocked", fighter.IsUnlocked);
        put("CharacterStatuses", fighter.Id, "IsAvailable", fighter.IsAvailable);
        put("CharacterStatuses", fighter.Id, "IsNew", fighter.IsNew);
        if (fighter.IsSelected) {
            team.push_back(fighter.Id);
        }
    }
    // Sorted, so that the order in which fighters are stored does not count as a difference.
    std::ranges::sort(team);
    put("CharacterStatuses", "team", "selected", fmt::join(team, ", "));
    std::vector<std::string> slots;
    for (const auto& slot : Fighters().GetSlotIndices()) {
        // The index is part of the text, so two fighters who trade places are noticed.
        slots.push_back(fmt::format("{} in {}", slot.Id, slot.Index));
    }
    std::ranges::sort(slots);
    put("CharacterIndices", "team", "slots", fmt::join(slots, ", "));
    for (const auto& [id, commander] : Commanders().CommanderIdStatusMap()) {
        put("CommanderStatuses", id, "Level", commander->Level);
        put("CommanderStatuses", id, "IsUnlocked", commander->IsUnlocked);
    }
    put("CommanderStatuses", "command", "CurrentlyAssignedCommanderId", Commanders().CurrentlyAssignedCommanderId());
    for (const auto& [level, wave] : Levels().GetAllLevelProgresses()) {
        put("LevelProgress", level, "WaveId", wave);
    }
    for (const Level::Data::LevelInfo* level : Levels().GetAllLevelInfo()) {
        for (const auto& [wave, chest] : level->Rewards) {
            // Unclaimed milestones are recorded as well, so a claim that appears from nowhere
            // shows up just like one that is lost.
            put("ClaimedMilestones", fmt::format("\"{}\"/{}", level->ID, wave), "claimed",
                Levels().IsMilestoneRewardClaimed(level->ID, wave));
        }
    }
    put("Player", "ProgressionInfo", "Level", Progression().Entity().ProgressionInfo.Level());
    for (const int level : Progression().Entity().ClaimedRewardLevels) {
        put("Player", std::to_string(level), "claimed", true);
    }
    for (const std::string& id : WalletRepo().Entity().CurrencyIds()) {
        put("Wallet", id, "Value", WalletRepo().Entity().GetCurrency(id).Value());
    }
    for (const auto& [key, value] : soundPreferences.items()) {
        if (value.is_number_integer()) {
            // A missing number reads as Absent and thus differs from a stored 0.
            put("prefs", key, "value", Preferences::GetInt(key, Absent));
        } else {
            put("prefs", key, "value", Preferences::GetString(key, "(absent)"));
        }
    }
    return held;
}

// Every figure of the sound save must come back unchanged unless the mutation accounts for it. A
// touched "*" frees all records of the mutated file except the team and the command, which must be
// named to be freed.
void CheckKept(const Holding& sound, const Holding& loaded, const Mutation& mutation) {
    const bool isAllTouched = mutation.touched.contains("*");
    for (const auto& [figure, before] : sound) {
        const std::string record = RecordOf(figure);
        const bool isGroup = record == "team" || record == "command";
        const bool mayChange =
            (figure.starts_with(mutation.file + "|") && (isAllTouched && !isGroup)) ||
            ((isGroup || figure.starts_with(mutation.file + "|")) && mutation.touched.contains(record));
        const auto now = loaded.find(figure);
        // A figure that is missing after loading reads as "gone" and fails like any other change,
        // unless it may change.
        const std::string after = now == loaded.end() ? "gone" : now->second;
        Require(mayChange || after == before, "{} was {} and is {}", figure, before, after);
    }
}

// Passes judgement on the state as it stands, whatever was loaded. The limits come from the
// content where it has them, so a new row of costs or levels widens the range by itself.
void CheckInRange() {
    int selected = 0;
    for (const auto& fighter : Fighters().GetCharacterStatuses()) {
        // With 5 rows of costs, levels 0 to 5 pass: each row pays for one step, beginning at level
        // 0.
        const int top = static_cast<int>(Fighters().GetCharacterUpgradeCost(fighter.Id).UpgradeCosts.size());
        Require(fighter.Level >= 0 && fighter.Level <= top, "{} is at level {}, and the content has {} rows",
                fighter.Id, fighter.Level, top);
        selected += fighter.IsSelected ? 1 : 0;
    }
    Require(selected >= 1 && selected <= 4, "{} fighters are in the team", selected);
    for (const auto* commander : Commanders().GetAllCommanderDefinitions()) {
        const auto& status = Commanders().GetCommanderStatus(commander->Id());
        const int top = static_cast<int>(commander->LevelData().size());
        Require(status.Level >= 1 && status.Level <= top, "Commander {} is at level {}, and the content has {} rows",
                status.Id, status.Level, top);
    }
    const std::string& command = Commanders().CurrentlyAssignedCommanderId();
    const auto& statuses = Commanders().CommanderIdStatusMap();
    // The lookup with at() is reached only if the id is known, so an unknown commander fails with
    // this message and not with a bare out-of-range error.
    Require(statuses.contains(command) && statuses.at(command)->IsUnlocked, "Commander \"{}\" is in command", command);
    const int level = Progression().Entity().ProgressionInfo.Level();
    Require(level >= 1 && level <= Progression().TopLevel(), "The player is at level {} of {}", level,
            Progression().TopLevel());
    for (const int claimed : Progression().Entity().ClaimedRewardLevels) {
        // Level 1 is the lowest, so the first level that can be reached by rising is 2.
        Require(claimed >= 2 && claimed <= Progression().TopLevel(), "The reward of player level {} is claimed",
                claimed);
    }
    for (const Level::Data::LevelInfo* info : Levels().GetAllLevelInfo()) {
        for (const auto& [id, wave] : Levels().GetAllLevelProgresses()) {
            // The loops pair every level with every progress. The first test lets unlike pairs
            // pass, so a wave is measured against the limit of its own level.
            Require(id != info->ID || (wave >= 0 && wave <= info->MaxProgress), "Level {} has {} waves of {}", id, wave,
                    info->MaxProgress);
        }
    }
}

} // namespace Tarnwick::Brennova::Stress
