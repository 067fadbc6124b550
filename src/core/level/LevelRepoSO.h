#pragma once

#include "core/level/LevelInfoSO.h"
#include "core/save/SavedRecords.h"

namespace Tarnwick::Brennova::Level::Data {

/// A wave of a level: the highest one won, or that of a claimed milestone.
struct ProgressInfo {
    std::string LevelId;
    int WaveId = 0;

    void Describe(Fields& fields) { fields("LevelId", LevelId)("WaveId", WaveId); }
    void Persist(SaveValue& members) { members("LevelId", LevelId)("WaveId", WaveId); }
    bool operator==(const ProgressInfo&) const = default;
};

class LevelRepoSO;

/// The save file of the waves reached, one record for each level.
class LevelProgressRepo final : public Character::Repo::RecordListRepo<ProgressInfo, &ProgressInfo::LevelId> {
public:
    explicit LevelProgressRepo(const LevelRepoSO* levels) : _levels(levels) {}

private:
    bool HasGotFurther(const ProgressInfo& record, const ProgressInfo& other) const override {
        return record.WaveId > other.WaveId;
    }
    void RepairRecord(ProgressInfo& progress) override;

    const LevelRepoSO* _levels;
};

/// The save file of the milestones claimed. A claim of a milestone that the content lacks is kept in the file only.
class ClaimedMilestoneRepo final : public Character::Repo::RepoBase<std::vector<ProgressInfo>> {
public:
    explicit ClaimedMilestoneRepo(const LevelRepoSO* levels) : _levels(levels) {}

private:
    void Repair(std::vector<ProgressInfo>& loaded) override;
    std::vector<ProgressInfo> ForFile(const std::vector<ProgressInfo>& entity) const override {
        return _strays.AppendedTo(entity);
    }

    const LevelRepoSO* _levels;
    Character::Repo::StrayRecords<ProgressInfo, &ProgressInfo::LevelId> _strays;
};

/// The catalogue of levels, and the player's progress through it. A level id that it lacks throws.
class LevelRepoSO final : public Asset {
public:
    /// The assets' own records, in the order of the catalogue.
    std::vector<LevelInfo*> GetAllLevelInfo() const;
    LevelInfo& GetLevelInfo(const std::string& levelId) const { return GetInfoDefinition(levelId)->Entity(); }
    LevelInfoSO* GetInfoDefinition(const std::string& levelId) const;

    std::vector<ProgressInfo> GetAllLevelProgresses() { return levelProgressRepo.Entity(); }
    /// The live record.
    ProgressInfo& GetLevelProgress(const std::string& levelId);
    /// Saves at once, also a lower wave.
    void SetLevelProgress(const std::string& levelId, int waveId);

    /// Saves at once.
    void MarkMilestoneRewardClaimed(const std::string& levelId, int waveId);
    bool IsMilestoneRewardClaimed(const std::string& levelId, int waveId);

    void Describe(Fields& fields) override;

private:
    friend class LevelProgressRepo;
    friend class ClaimedMilestoneRepo;

    LevelInfoSO* FindDefinition(const std::string& levelId) const;

    std::vector<LevelInfoSO*> infoDefinitions;
    LevelProgressRepo levelProgressRepo{this};
    ClaimedMilestoneRepo claimedMilestoneRepo{this};
};

} // namespace Tarnwick::Brennova::Level::Data
