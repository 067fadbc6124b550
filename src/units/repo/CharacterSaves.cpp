#include "units/repo/CharacterSaves.h"

#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Character::Repo {

CharacterIndicesRepo::CharacterIndicesRepo(CharacterRepo* repo) : _repo(repo) {
    _fileName = "CharacterIndices";
    _useLocalData = true;
}

std::vector<CharacterSlotIndex> CharacterIndicesRepo::GetSource() {
    std::vector<CharacterSlotIndex> slots;
    if (!_repo) {
        return slots;
    }
    for (const CharacterStatus& status : _repo->GetCharacterStatuses()) {
        if (status.IsSelected) {
            slots.push_back({status.Id});
        }
    }
    std::ranges::sort(slots, {}, &CharacterSlotIndex::Id);
    for (int index = 0; CharacterSlotIndex & slot : slots) {
        slot.Index = index++;
    }
    return slots;
}

void CharacterIndicesRepo::Repair(std::vector<CharacterSlotIndex>& loaded) {
    if (!_repo) {
        return;
    }
    _strays.TakeFrom(loaded, _fileName, [this](const std::string& id) {
        return id.empty() || _repo->CharacterTypeDefinitionMap().contains(id);
    });

    // The battle goes by the statuses, so every fighter selected there needs a slot: a free one, or that of a fighter
    // who is not in the team.
    const std::vector<CharacterSlotIndex> team = GetSource();
    const auto isIn = [](const auto& slots, const std::string& id) {
        return std::ranges::count(slots, id, &CharacterSlotIndex::Id) > 0;
    };
    for (const CharacterSlotIndex& member : team) {
        if (isIn(loaded, member.Id)) {
            continue;
        }
        LogMissingRecord(_fileName, member.Id);
        const auto stale = std::ranges::find_if(loaded, [&](const auto& slot) { return !isIn(team, slot.Id); });
        if (stale != loaded.end()) {
            stale->Id = member.Id;
            continue;
        }
        int index = 0;
        while (std::ranges::count(loaded, index, &CharacterSlotIndex::Index) > 0) {
            ++index;
        }
        loaded.push_back({member.Id, index});
    }
}

} // namespace Tarnwick::Brennova::Character::Repo
