#pragma once

#include "core/save/SavedRecords.h"
#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Character::Repo {

class CharacterRepo;

/// The save file of the fighters' statuses.
class CharacterStatusRepo final : public RecordListRepo<CharacterStatus, &CharacterStatus::Id> {};

/// The save file of the team's slots. Without one, the selected fighters stand in alphabetical order.
class CharacterIndicesRepo final : public RepoBase<std::vector<CharacterSlotIndex>> {
public:
    explicit CharacterIndicesRepo(CharacterRepo* repo = nullptr);

    std::vector<CharacterSlotIndex> GetSource() override;

private:
    void Repair(std::vector<CharacterSlotIndex>& loaded) override;
    std::vector<CharacterSlotIndex> ForFile(const std::vector<CharacterSlotIndex>& entity) const override {
        return _strays.AppendedTo(entity);
    }

    CharacterRepo* _repo;
    StrayRecords<CharacterSlotIndex, &CharacterSlotIndex::Id> _strays;
};

} // namespace Tarnwick::Brennova::Character::Repo
