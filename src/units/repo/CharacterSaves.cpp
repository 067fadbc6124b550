/*
 * Brings the player's saved levels and team slots into line with the fighters' definitions and
 * statuses. The statuses lead: a fighter selected there ends up with one slot, and slots of anyone
 * else are dropped in the fitting. Both classes work through the CharacterRepo; without one,
 * records stay as they are and the default slots are empty.
 */
#include "units/repo/CharacterSaves.h"

#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Character::Repo {

void CharacterStatusRepo::RepairRecord(CharacterStatus& status) {
    if (_repo) {
        // The lookup throws for an id without a definition, so the record must carry a known id by
        // now.
        const auto [lowest, highest] = _repo->GetCharacterDefinition(status.Id).LevelSpan();
        HoldTo(status.Level, lowest, highest, _fileName, fmt::format("the level of \"{}\"", status.Id));
    }
}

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
    // Selected fighters b and a come out as a in slot 0 and b in slot 1, whatever the order of the
    // statuses.
    std::ranges::sort(slots, {}, &CharacterSlotIndex::Id);
    for (int index = 0; CharacterSlotIndex & slot : slots) {
        slot.Index = index++;
    }
    return slots;
}

void CharacterIndicesRepo::FitToTeam() {
    FitToTeam(Entity());
}

void CharacterIndicesRepo::Repair(std::vector<CharacterSlotIndex>& loaded) {
    if (!_repo) {
        return;
    }
    // Has to come before the fitting, which drops every id outside the team; ForFile appends the
    // strays again for the file. An empty id does not count as a stray.
    _strays.TakeFrom(loaded, _fileName, [this](const std::string& id) {
        return id.empty() || _repo->CharacterTypeDefinitionMap().contains(id);
    });
    FitToTeam(loaded);
}

std::vector<CharacterSlotIndex> SoundSlots(const std::vector<CharacterSlotIndex>& slots,
                                           const std::function<bool(const std::string&)>& isMember) {
    std::vector<CharacterSlotIndex> sound;
    for (const CharacterSlotIndex& slot : slots) {
        // Earlier slots win: of {a, 0}, {b, 0}, {a, 1} and {c, 4} only the first stays, since
        // place 0 is taken, a is already seated and the last place is 3.
        if (isMember(slot.Id) && slot.Index >= 0 && slot.Index < CharacterRepo::TeamSize &&
            std::ranges::count(sound, slot.Index, &CharacterSlotIndex::Index) == 0 &&
            std::ranges::count(sound, slot.Id, &CharacterSlotIndex::Id) == 0) {
            sound.push_back(slot);
        }
    }
    return sound;
}

void CharacterIndicesRepo::FitToTeam(std::vector<CharacterSlotIndex>& slots) {
    if (!_repo) {
        return;
    }
    // The battle goes by the statuses, so every fighter selected there needs a slot of the menu's four.
    std::vector<std::string> team;
    for (const CharacterStatus& status : _repo->GetCharacterStatuses()) {
        if (status.IsSelected) {
            team.push_back(status.Id);
        }
    }
    // As without a file, those who have no slot take the free ones in alphabetical order.
    std::ranges::sort(team);
    std::vector<CharacterSlotIndex> fitted =
        SoundSlots(slots, [&](const std::string& id) { return std::ranges::count(team, id) > 0; });
    for (const CharacterSlotIndex& slot : slots) {
        const auto isKept = [&](const CharacterSlotIndex& kept) {
            return kept.Id == slot.Id && kept.Index == slot.Index;
        };
        if (!slot.Id.empty() && std::ranges::none_of(fitted, isKept)) {
            Log::Warning("{}.json puts \"{}\" in slot {}, which it cannot have. The slot is given anew.", _fileName,
                         slot.Id, slot.Index);
        }
    }
    const auto isTaken = [&](int index) { return std::ranges::count(fitted, index, &CharacterSlotIndex::Index) > 0; };
    for (const std::string& member : team) {
        if (std::ranges::count(fitted, member, &CharacterSlotIndex::Id) == 0) {
            LogMissingRecord(_fileName, member);
            // Takes the lowest free place: with b kept in 0, a gets 1 and c gets 2. The search has
            // no bound of its own; a team of at most TeamSize keeps it within the menu's places.
            int index = 0;
            while (isTaken(index)) {
                ++index;
            }
            fitted.push_back({member, index});
        }
    }
    slots = std::move(fitted);
}

} // namespace Tarnwick::Brennova::Character::Repo
