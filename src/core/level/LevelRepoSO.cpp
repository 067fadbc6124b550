#include "core/level/LevelRepoSO.h"

namespace Tarnwick::Brennova::Level::Data {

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
    GetLevelProgress(levelId).WaveId = waveId;
    levelProgressRepo.Save();
}

void LevelRepoSO::MarkMilestoneRewardClaimed(const std::string& levelId, int waveId) {
    Claims().push_back({levelId, waveId});
    claimedMilestoneRepo.Save();
}

bool LevelRepoSO::IsMilestoneRewardClaimed(const std::string& levelId, int waveId) {
    return std::ranges::count(Claims(), ProgressInfo{levelId, waveId}) > 0;
}

void LevelRepoSO::Describe(Fields& fields) {
    fields("infoDefinitions", infoDefinitions);
    fields("levelProgressRepo", levelProgressRepo)("claimedMilestoneRepo", claimedMilestoneRepo);
}

LevelInfoSO* LevelRepoSO::FindDefinition(const std::string& levelId) const {
    const auto found =
        std::ranges::find_if(infoDefinitions, [&](LevelInfoSO* level) { return level->Entity().ID == levelId; });
    return found == infoDefinitions.end() ? nullptr : *found;
}

std::vector<ProgressInfo>& LevelRepoSO::Claims() {
    auto& claims = claimedMilestoneRepo.Entity();
    if (!std::exchange(_areClaimsChecked, true)) {
        for (const ProgressInfo& claim : claims) {
            if (!FindDefinition(claim.LevelId)) {
                Character::Repo::LogUnknownRecord(claimedMilestoneRepo.FileName(), claim.LevelId);
            }
        }
    }
    return claims;
}

} // namespace Tarnwick::Brennova::Level::Data
