/*
 * Joins the commanders of the content with the player's saved statuses, and carries out unlocking,
 * levelling up and the choice of commander. Lookups go through two maps that are built on first
 * use, and building the status map also repairs the loaded data. The status map points into the
 * loaded records, so Load has to clear it. A purchase checks everything first, then changes wallet
 * and status in memory, and only then saves both.
 */
#include "core/commander/CommanderRepo.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/platform/Files.h"

namespace Tarnwick::Brennova::Commander::Data {

const std::string& CommanderRepo::CurrentlyAssignedCommanderId() {
    // Held by reference on purpose: the call below may build the status map, and RepairStatuses
    // can then rewrite this very id. The check sees the repaired value.
    const std::string& assigned = _statusRepo.Entity().CurrentlyAssignedCommanderId;
    if (CommanderIdStatusMap().contains(assigned)) {
        return assigned;
    }
    for (const CommanderDefinition* definition : _commanderDefinitions) {
        if (GetCommanderStatus(definition->Id()).IsUnlocked) {
            return definition->Id();
        }
    }
    // With nobody unlocked, the first of the catalogue is given. An empty catalogue makes at()
    // throw.
    return _commanderDefinitions.at(0)->Id();
}

const std::map<std::string, CommanderDefinition*>& CommanderRepo::CommanderIdDefinitionMap() {
    if (_commanderIdDefinitionMap.empty()) {
        for (CommanderDefinition* definition : _commanderDefinitions) {
            // emplace keeps the first definition when two share an id.
            _commanderIdDefinitionMap.emplace(definition->Id(), definition);
        }
    }
    return _commanderIdDefinitionMap;
}

const std::map<std::string, CommanderStatus*>& CommanderRepo::CommanderIdStatusMap() {
    if (_commanderIdStatusMap.empty()) {
        for (CommanderStatus& status : _statusRepo.Entity().CommanderStatuses) {
            _commanderIdStatusMap.emplace(status.Id, &status);
        }
        RepairStatuses();
        LogStandIns();
    }
    return _commanderIdStatusMap;
}

CommanderDefinition* CommanderRepo::GetCommanderDefinition(const std::string& id) {
    CommanderDefinition* definition = FindDefinition(id);
    if (!definition) {
        Log::Error("Definition data with the commander id \"{}\" doesn't exist.", id);
    }
    return definition;
}

CommanderStatus& CommanderRepo::GetCommanderStatus(const std::string& id) {
    if (CommanderIdStatusMap().contains(id)) {
        // The getter above has built the map, and contains has ruled out that operator[] inserts a
        // null entry.
        return *_commanderIdStatusMap[id];
    }
    Log::Error("Status data with the commander id \"{}\" doesn't exist.", id);
    // One shared record is reset to this id, level 1 and locked. The next unknown id overwrites
    // it, so the reference must not be kept.
    return _unstoredStatus = {id};
}

std::shared_ptr<CommanderModel> CommanderRepo::GetCommanderModel(const std::string& id, int level) {
    const CommanderDefinition* definition = FindDefinition(id);
    if (!definition) {
        throw std::out_of_range(fmt::format("There is no commander \"{}\"", id));
    }
    return std::make_shared<CommanderModel>(*definition, level);
}

bool CommanderRepo::CanUnlockCommander(const std::string& id) {
    const CommanderDefinition* definition = FindDefinition(id);
    return definition && !GetCommanderStatus(id).IsUnlocked && HasShards(id, definition->UnlockShardCost());
}

bool CommanderRepo::TryUnlockCommander(const std::string& id) {
    if (!CanUnlockCommander(id)) {
        return false;
    }

    // FindDefinition cannot give null here, as CanUnlockCommander is true only for a known id.
    walletRepo->Entity().Spend(id, static_cast<float>(FindDefinition(id)->UnlockShardCost()));
    GetCommanderStatus(id).IsUnlocked = true;
    // Lives until the function returns, and so spans the saves of both the wallet and the
    // statuses.
    const Files::Together oneSave;
    walletRepo->Save();
    Save();
    AnalyticsManager::TryLog("commander_unlock", {{"commander_id", id}});
    return true;
}

bool CommanderRepo::TryLevelUpCommander(const std::string& id) {
    const CommanderDefinition* definition = FindDefinition(id);
    if (!definition) {
        return false;
    }
    CommanderStatus& status = GetCommanderStatus(id);
    const CommanderLevelData& row = definition->GetLevelData(status.Level);
    const CommanderUpgradeCost& cost = row.UpgradeCost();
    Main::Wallet::Wallet& wallet = walletRepo->Entity();
    // The next level needs a row of its own. With rows for 1, 2 and 4, a commander at level 2
    // stops there: the nearest row to 3 is 2 or 4, so HasLevel(3) is false.
    if (!definition->HasLevelAfter(status.Level) || !HasShards(id, cost.ShardCost()) ||
        wallet.GetCurrency(_upgradeCostCurrencyId).Value() < cost.GoldCost()) {
        return false;
    }

    // Counted from the row that sets the price, so that price and new level match even when the
    // saved level has no row.
    const int level = row.Level() + 1;
    wallet.Spend(_upgradeCostCurrencyId, cost.GoldCost(), fmt::format("LevelUpCommander({}) {}", level, id));
    wallet.Spend(id, static_cast<float>(cost.ShardCost()));
    status.Level = level;
    const Files::Together oneSave;
    walletRepo->Save();
    Save();
    AnalyticsManager::TryLog("commander_upgrade", {{"commander_id", id}, {"commander_level", ParameterText(level)}});
    return true;
}

void CommanderRepo::SetSelectedCommander(const std::string& id) {
    _statusRepo.Entity().CurrentlyAssignedCommanderId = id;
    Save();
}

void CommanderRepo::Load() {
    _statusRepo.Load();
    // The entries point at records of the list that was just loaded anew. An empty map makes the
    // next request rebuild and repair it.
    _commanderIdStatusMap.clear();
}

void CommanderRepo::Describe(Fields& fields) {
    fields("walletRepo", walletRepo)("_commanderDefinitions", _commanderDefinitions);
    fields("_upgradeCostCurrencyId", _upgradeCostCurrencyId)("_statusRepo", _statusRepo);
}

CommanderDefinition* CommanderRepo::FindDefinition(const std::string& id) {
    // The getter builds the map before the member is indexed. Without the contains check,
    // operator[] would add a null entry for an unknown id.
    return CommanderIdDefinitionMap().contains(id) ? _commanderIdDefinitionMap[id] : nullptr;
}

bool CommanderRepo::HasShards(const std::string& id, int cost) {
    // The wallet counts in floats, so the balance is rounded to a whole number of shards first:
    // 9.9999 pays a cost of 10.
    return std::nearbyint(walletRepo->Entity().GetCurrency(id).Value()) >= static_cast<float>(cost);
}

// Works on the member map and not through CommanderIdStatusMap(). With no records the map is still
// empty here, and the getter would start the build again without end.
void CommanderRepo::RepairStatuses() {
    const std::string& file = _statusRepo.FileName();
    const auto isUnlocked = [this](const CommanderDefinition* definition) {
        return _commanderIdStatusMap.contains(definition->Id()) && _commanderIdStatusMap[definition->Id()]->IsUnlocked;
    };
    for (const auto& [id, status] : _commanderIdStatusMap) {
        if (const CommanderDefinition* definition = FindDefinition(id)) {
            const auto [lowest, highest] = definition->LevelSpan();
            Character::Repo::HoldTo(status->Level, lowest, highest, file, fmt::format("the level of \"{}\"", id));
        }
    }
    if (std::ranges::none_of(_commanderDefinitions, isUnlocked)) {
        Log::Warning("{}.json has no commander unlocked. The first ones are unlocked again.", file);
        for (const CommanderStatus& first : _statusRepo.GetSource().CommanderStatuses) {
            if (_commanderIdStatusMap.contains(first.Id)) {
                // Or-ed in, so a first record that is locked takes nothing away.
                _commanderIdStatusMap[first.Id]->IsUnlocked |= first.IsUnlocked;
            }
        }
    }

    // Follows the repair of the unlocks, because the replacement must be an unlocked commander.
    // The first one in catalogue order is taken; if there is none, the id stays as it is.
    std::string& assigned = _statusRepo.Entity().CurrentlyAssignedCommanderId;
    const CommanderDefinition* definition = FindDefinition(assigned);
    if (!definition || !isUnlocked(definition)) {
        const auto first = std::ranges::find_if(_commanderDefinitions, isUnlocked);
        if (first != _commanderDefinitions.end()) {
            const std::string who =
                assigned.empty() ? "nobody"
                                 : fmt::format("\"{}\", which is {},", assigned, definition ? "locked" : "unknown");
            Log::Warning("{}.json puts {} in command. \"{}\" takes the command.", file, who, (*first)->Id());
            assigned = (*first)->Id();
        }
    }
}

void CommanderRepo::LogStandIns() {
    for (const auto& [id, status] : _commanderIdStatusMap) {
        // Levels outside the span have been dealt with, which leaves gaps inside it: with rows for
        // 1, 2 and 4, a saved level 3 is kept and played with a neighbouring row.
        if (const CommanderDefinition* definition = FindDefinition(id);
            definition && !definition->HasLevel(status->Level)) {
            Character::Repo::LogLevelWithoutRow(_statusRepo.FileName(), id, status->Level);
        }
    }
}

} // namespace Tarnwick::Brennova::Commander::Data
