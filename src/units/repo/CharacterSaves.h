#pragma once

#include <functional>

#include "core/save/SavedRecords.h"
#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Character::Repo {

class CharacterRepo;

/// Of saved slots, those that a team can stand in: among the menu's places, and the first for each place and for
/// each member.
std::vector<CharacterSlotIndex> SoundSlots(const std::vector<CharacterSlotIndex>& slots,
                                           const std::function<bool(const std::string&)>& isMember);

/// The save file of the fighters' statuses.
class CharacterStatusRepo final : public RecordListRepo<CharacterStatus, &CharacterStatus::Id> {
public:
    explicit CharacterStatusRepo(CharacterRepo* repo = nullptr) : _repo(repo) {}

private:
    bool HasGotFurther(const CharacterStatus& record, const CharacterStatus& other) const override {
        return std::tuple(record.IsUnlocked, record.Level) > std::tuple(other.IsUnlocked, other.Level);
    }
    void RepairRecord(CharacterStatus& status) override;

    CharacterRepo* _repo;
};

/// The save file of the team's slots. Without one, the selected fighters stand in alphabetical order.
class CharacterIndicesRepo final : public RepoBase<std::vector<CharacterSlotIndex>> {
public:
    explicit CharacterIndicesRepo(CharacterRepo* repo = nullptr);

    std::vector<CharacterSlotIndex> GetSource() override;
    /// Gives each fighter of the team a slot of its own, keeping those that it has, and takes every other slot away.
    void FitToTeam();

private:
    void Repair(std::vector<CharacterSlotIndex>& loaded) override;
    std::vector<CharacterSlotIndex> ForFile(const std::vector<CharacterSlotIndex>& entity) const override {
        return _strays.AppendedTo(entity);
    }
    void FitToTeam(std::vector<CharacterSlotIndex>& slots);

    CharacterRepo* _repo;
    StrayRecords<CharacterSlotIndex, &CharacterSlotIndex::Id> _strays;
};

} // namespace Tarnwick::Brennova::Character::Repo
