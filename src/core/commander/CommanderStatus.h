/*
 * Defines the record of one commander, the data that wraps all records with the assigned id, and
 * the repository that loads and saves it. The repository's two overrides share _strays: Repair
 * fills it while loading, and ForFile adds its records to what is written.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/save/SavedRecords.h"

namespace Tarnwick::Brennova::Commander::Data {

/// How far the player has brought one commander.
struct CommanderStatus {
    std::string Id;
    int Level = 1;
    bool IsUnlocked = false;

    void Describe(Fields& fields) { fields("Id", Id)("Level", Level)("IsUnlocked", IsUnlocked); }
    void Persist(SaveValue& members) { members("Id", Id)("Level", Level)("IsUnlocked", IsUnlocked); }
    bool HasGotFurther(const CommanderStatus& other) const {
        // Being unlocked outweighs the level, which decides only between equals: unlocked at level
        // 1 is further than locked at level 5. Equal records are not further than each other.
        return std::tuple(IsUnlocked, Level) > std::tuple(other.IsUnlocked, other.Level);
    }
};

/// What the commanders' save file holds.
struct CommanderStatusData {
    std::vector<CommanderStatus> CommanderStatuses;
    std::string CurrentlyAssignedCommanderId;

    void Describe(Fields& fields);
    void Persist(SaveValue& members);
};

/// The commanders' save file.
class CommanderStatusRepo final : public Character::Repo::RepoBase<CommanderStatusData> {
private:
    void Repair(CommanderStatusData& loaded) override;
    CommanderStatusData ForFile(const CommanderStatusData& entity) const override;

    Character::Repo::StrayRecords<CommanderStatus, &CommanderStatus::Id> _strays;
};

} // namespace Tarnwick::Brennova::Commander::Data
