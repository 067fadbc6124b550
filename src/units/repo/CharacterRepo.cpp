/*
 * Looks up fighter definitions, upgrade costs and saved states by id, and creates fighters on the
 * board. The first access to the saved states checks their levels and repairs the team, so whoever
 * asks for states or slots gets them after that pass. The repair works on the saved states in
 * place and fits the slots to the team at the end. Creating a fighter follows a fixed order:
 * instantiate, name, initialise, then announce.
 */
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Character::Repo {

namespace {

// Throws std::out_of_range for an unknown id. The result refers into the given list, so it is
// valid only until that list moves its elements.
auto& RecordOf(auto& records, const std::string& id) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.Id == id; });
    if (found == records.end()) {
        throw std::out_of_range(fmt::format("There is no {} for \"{}\"", ClassName(typeid(records.front())), id));
    }
    return *found;
}

} // namespace

std::shared_ptr<CharacterModel> CharacterRepo::GetCharacterModel(const std::string& type, int level) {
    return GetCharacterDefinition(type).GetCharacterModelOfLevel(level);
}

std::vector<std::shared_ptr<CharacterModel>> CharacterRepo::GetAllCharacterModel() {
    std::vector<std::shared_ptr<CharacterModel>> models;
    for (const CharacterDefinition* definition : _definitions.list) {
        // Each definition is represented by its model of level 1, whatever level the player has
        // reached.
        models.push_back(definition->GetCharacterModelOfLevel(1));
    }
    return models;
}

const CharacterUpgrade& CharacterRepo::GetCharacterUpgradeCost(const std::string& id) const {
    return RecordOf(_characterUpgrades, id);
}

std::vector<CharacterStatus>& CharacterRepo::GetCharacterStatuses() {
    std::vector<CharacterStatus>& statuses = _characterStatus.Entity();
    // The flag is set before the work starts. RepairTeam calls GetCharacterStatus, which comes
    // back here, and would otherwise recurse without end.
    if (!std::exchange(_isTeamChecked, true)) {
        for (const CharacterStatus& status : statuses) {
            // A level without a definition is only logged and stays as it is.
            if (!GetCharacterDefinition(status.Id).GetLevelDefinition(status.Level)) {
                LogLevelWithoutRow(_characterStatus.FileName(), status.Id, status.Level);
            }
        }
        RepairTeam(statuses);
    }
    return statuses;
}

std::vector<CharacterSlotIndex>& CharacterRepo::GetSlotIndices() {
    // The slots are fitted to the team, which has to be sound first.
    GetCharacterStatuses();
    return _characterSlotsIndices.Entity();
}

void CharacterRepo::RepairTeam(std::vector<CharacterStatus>& statuses) {
    const std::string_view file = _characterStatus.FileName();
    const auto unlocked = [&] { return std::ranges::count(statuses, true, &CharacterStatus::IsUnlocked); };
    // Unlocking comes before the next step, which removes locked fighters, so a selected starter
    // unlocked here keeps its place.
    if (unlocked() == 0) {
        Log::Warning("{}.json has no fighter unlocked. The starting team is unlocked again.", file);
        for (const CharacterStatus& starter : _characterStatus.GetSource()) {
            // The |= can only unlock. A starter that is locked in the source changes nothing.
            GetCharacterStatus(starter.Id).IsUnlocked |= starter.IsUnlocked;
        }
    }
    for (CharacterStatus& status : statuses) {
        if (status.IsSelected && !status.IsUnlocked) {
            Log::Warning("{}.json puts the locked \"{}\" in the team. It leaves the team.", file, status.Id);
            status.IsSelected = false;
        }
    }

    // Too many: those in the first slots stay.
    std::vector<CharacterStatus*> team;
    for (CharacterStatus& status : statuses) {
        if (status.IsSelected) {
            team.push_back(&status);
        }
    }
    if (std::ssize(team) > TeamSize) {
        std::map<std::string, int> slots;
        for (const CharacterSlotIndex& slot : SoundSlots(_characterSlotsIndices.Entity(), [](auto&) { return true; })) {
            // emplace keeps the first slot if an id occurs twice.
            slots.emplace(slot.Id, slot.Index);
        }
        const auto slotOf = [&](const CharacterStatus* member) {
            // A member without a slot sorts behind those that have one, and is the first to go.
            return slots.contains(member->Id) ? slots[member->Id] : std::numeric_limits<int>::max();
        };
        // Stable, so members without a slot keep the order of the saved list. If TeamSize were 3,
        // A without a slot, B in slot 2, C in 0 and D in 1 would become C, D, B, A, and A would
        // leave.
        std::ranges::stable_sort(team, {}, slotOf);
        for (CharacterStatus* extra : team | std::views::drop(TeamSize)) {
            Log::Warning("{}.json has more than {} fighters in the team. \"{}\" leaves it.", file, TeamSize, extra->Id);
            extra->IsSelected = false;
        }
        // The size of this list is what the filling below counts against TeamSize.
        team.resize(TeamSize);
    }

    // Too few: the starting team fills the places, then the others that the player has.
    std::vector<std::string> candidates;
    for (const CharacterStatus& starter : _characterStatus.GetSource()) {
        if (starter.IsSelected) {
            candidates.push_back(starter.Id);
        }
    }
    // Adds all ids, starters included. A starter that has already joined is skipped below because
    // it is selected by then.
    std::ranges::transform(statuses, std::back_inserter(candidates), &CharacterStatus::Id);
    for (const std::string& id : candidates) {
        CharacterStatus& candidate = GetCharacterStatus(id);
        // Locked fighters are passed over, so the team stays short when too few are unlocked.
        if (std::ssize(team) < TeamSize && candidate.IsUnlocked && !candidate.IsSelected) {
            Log::Warning("{}.json has too few fighters in the team. \"{}\" joins it.", file, id);
            candidate.IsSelected = true;
            team.push_back(&candidate);
        }
    }
    // Comes last, since the selection is final only now.
    _characterSlotsIndices.FitToTeam();
}

CharacterStatus& CharacterRepo::GetCharacterStatus(const std::string& id) {
    return RecordOf(GetCharacterStatuses(), id);
}

void CharacterRepo::LevelUpCharacter(const std::string& id) {
    ++GetCharacterStatus(id).Level;
    Save();
}

void CharacterRepo::SetSlotIndex(int index, const std::string& id) {
    std::vector<CharacterSlotIndex>& slots = GetSlotIndices();
    // Reuses the entry for an index that is already listed, so this method adds no second one.
    // Unlike LevelUpCharacter, it does not call Save.
    if (const auto slot = std::ranges::find(slots, index, &CharacterSlotIndex::Index); slot != slots.end()) {
        slot->Id = id;
    } else {
        slots.push_back({id, index});
    }
}

Ref<CharacterBehaviour> CharacterRepo::CreateCharacterObject(const CharacterModel& model, Vec2 position,
                                                             Ref<Object> container) {
    // Only the type and level of the given model are used; the fighter gets the model looked up
    // from them.
    const auto ownModel = GetCharacterModel(model.CharacterType, model.Level);
    const Ref<CharacterBehaviour> fighter = Instantiate(_characterPrefab, container, position);
    // The counter goes up with each fighter, which tells two of the same type and level apart by
    // name.
    fighter->GetObject()->SetName(fmt::format("{}_{}", model.CharacterType, _counter++));
    // The defence configuration is optional, and null is passed when none is set.
    fighter->Init(ownModel, _defenseConfigSO ? &_defenseConfigSO->Entity : nullptr);
    // Raised after Init, so that listeners receive a fighter that already has its model.
    CharacterCreated.Raise(fighter);
    return fighter;
}

void CharacterRepo::Describe(Fields& fields) {
    fields("defenseConfigSO", _defenseConfigSO)("_characterPrefab", _characterPrefab);
    fields("_characterDefinitions", _definitions.list)("_characterUpgrades", _characterUpgrades);
    fields("_characterStatus", _characterStatus);
}

} // namespace Tarnwick::Brennova::Character::Repo
