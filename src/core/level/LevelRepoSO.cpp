/*
 * Finds levels by id and keeps two saved lists, the wave reached in each level and the milestones
 * claimed. Both save repositories look back into the catalogue to repair what they load, so
 * infoDefinitions must be filled before that. Each change is saved at once.
 */
#include "core/level/LevelRepoSO.h"

namespace Tarnwick::Brennova::Level::Data {

void LevelProgressRepo::RepairRecord(ProgressInfo& progress) {
    // The level must be in the catalogue, since its wave count is the upper limit. Entity() brings
    // that count up to date first.
    Character::Repo::HoldTo(progress.WaveId, 0, _levels->FindDefinition(progress.LevelId)->Entity().MaxProgress,
                            FileName(), fmt::format("the waves of level \"{}\"", progress.LevelId));
}

void ClaimedMilestoneRepo::Repair(std::vector<ProgressInfo>& loaded) {
    std::vector<ProgressInfo> once;
    for (const ProgressInfo& claim : loaded) {
        // Level and wave must both match to count as a repeat, and the order of first claims is
        // kept: waves 5, 5, 10 of one level become 5, 10.
        if (std::ranges::count(once, claim) == 0) {
            once.push_back(claim);
        }
    }
    loaded = std::move(once);
    const auto isMilestone = [this](const ProgressInfo& claim) {
        LevelInfoSO* level = _levels->FindDefinition(claim.LevelId);
        // A claim counts only if its level is known and has a reward at exactly that wave. With
        // rewards at 10 and 20, a claim of wave 5 is set aside, and ForFile writes it back.
        return level && std::ranges::count(level->Entity().Rewards, claim.WaveId, &RewardInfo::WaveId) > 0;
    };
    _strays.TakeRecords(loaded, FileName(), isMilestone, [](const ProgressInfo& claim) {
        return fmt::format("{}: wave {}", claim.LevelId, claim.WaveId);
    });
}

std::vector<LevelInfo*> LevelRepoSO::GetAllLevelInfo() const {
    std::vector<LevelInfo*> all;
    for (LevelInfoSO* definition : infoDefinitions) {
        all.push_back(&definition->Entity());
    }
    return all;
}

LevelInfoSO* LevelRepoSO::GetInfoDefinition(const std::string& levelId) const {
    if (LevelInfoSO* definition = FindDefinition(levelId)) {
        return definition;
    }
    throw std::out_of_range(fmt::format("There is no level \"{}\"", levelId));
}

ProgressInfo& LevelRepoSO::GetLevelProgress(const std::string& levelId) {
    auto& records = levelProgressRepo.Entity();
    const auto found = std::ranges::find(records, levelId, &ProgressInfo::LevelId);
    if (found == records.end()) {
        throw std::out_of_range(fmt::format("There is no progress record of level \"{}\"", levelId));
    }
    return *found;
}

void LevelRepoSO::SetLevelProgress(const std::string& levelId, int waveId) {
    // Throws for a level without a record, before anything is changed or saved.
    GetLevelProgress(levelId).WaveId = waveId;
    levelProgressRepo.Save();
}

void LevelRepoSO::MarkMilestoneRewardClaimed(const std::string& levelId, int waveId) {
    // Appended without a look for an earlier claim; Repair drops repeats at the next load.
    claimedMilestoneRepo.Entity().push_back({levelId, waveId});
    claimedMilestoneRepo.Save();
}

bool LevelRepoSO::IsMilestoneRewardClaimed(const std::string& levelId, int waveId) {
    return std::ranges::count(claimedMilestoneRepo.Entity(), ProgressInfo{levelId, waveId}) > 0;
}

void LevelRepoSO::Describe(Fields& fields) {
    fields("infoDefinitions", infoDefinitions);
    fields("levelProgressRepo", levelProgressRepo)("claimedMilestoneRepo", claimedMilestoneRepo);
}

// Gives null where GetInfoDefinition throws, so that the repair of claims can test for a level
// that is gone.
LevelInfoSO* LevelRepoSO::FindDefinition(const std::string& levelId) const {
    const auto found =
        std::ranges::find_if(infoDefinitions, [&](LevelInfoSO* level) { return level->Entity().ID == levelId; });
    return found == infoDefinitions.end() ? nullptr : *found;
}

} // namespace Tarnwick::Brennova::Level::Data
