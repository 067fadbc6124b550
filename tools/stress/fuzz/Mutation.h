#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Random.h"

namespace Tarnwick::Brennova::Stress {

using Json = nlohmann::ordered_json;

/// The files of the data folder that a mutant may change, named as the game names them.
inline const std::vector<std::string> SavedFiles{"CharacterStatuses",
                                                 "CharacterIndices",
                                                 "CommanderStatuses",
                                                 "LevelProgress",
                                                 "ClaimedMilestones",
                                                 "Player",
                                                 "Wallet",
                                                 "prefs"};

/// One change to one file of sound saves, as a person, another version of the game or a broken disk would make it.
struct Mutation {
    enum class Disk { Sound, Truncated, FolderInPlace, Unwritable };

    std::string file;
    /// A JSON pointer into the file, or empty for the whole file.
    std::string path;
    std::string kind;
    /// The ids of the records that the change may rightly cost, or "*" for all. Records outside it must be kept as
    /// they were. A mark "team" or "command" lets the team or the commander in command change too.
    std::set<std::string> touched;
    Disk disk = Disk::Sound;
    /// The changed text, for a change to the contents.
    std::string text;

    /// A file that cannot be read at all, for which the game may log its one error.
    bool IsUnreadable() const { return disk == Disk::Truncated || disk == Disk::FolderInPlace || isBroken; }
    bool isBroken = false;

    std::string Describe() const;
    /// Makes the change in that folder, which holds the sound saves.
    void Apply(const std::filesystem::path& folder) const;
};

std::filesystem::path SavedPath(const std::filesystem::path& folder, const std::string& file);

/// The mutation that the dice choose for that file: from the file's structure or from the list of known faults.
Mutation Mutate(const std::filesystem::path& saves, const std::string& file, Engine::RandomSource& dice);

} // namespace Tarnwick::Brennova::Stress
