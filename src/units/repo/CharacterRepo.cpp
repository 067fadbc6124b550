#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Character::Repo {

namespace {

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
        models.push_back(definition->GetCharacterModelOfLevel(1));
    }
    return models;
}

const CharacterUpgrade& CharacterRepo::GetCharacterUpgradeCost(const std::string& id) const {
    return RecordOf(_characterUpgrades, id);
}

std::vector<CharacterStatus>& CharacterRepo::GetCharacterStatuses() {
    std::vector<CharacterStatus>& statuses = _characterStatus.Entity();
    if (!std::exchange(_hasReportedLevels, true)) {
        for (const CharacterStatus& status : statuses) {
            if (!GetCharacterDefinition(status.Id).GetLevelDefinition(status.Level)) {
                LogLevelWithoutRow(_characterStatus.FileName(), status.Id, status.Level);
            }
        }
    }
    return statuses;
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
    if (const auto slot = std::ranges::find(slots, index, &CharacterSlotIndex::Index); slot != slots.end()) {
        slot->Id = id;
    } else {
        slots.push_back({id, index});
    }
}

Ref<CharacterBehaviour> CharacterRepo::CreateCharacterObject(const CharacterModel& model, Vec2 position,
                                                             Ref<Object> container) {
    const auto ownModel = GetCharacterModel(model.CharacterType, model.Level);
    const Ref<CharacterBehaviour> fighter = Instantiate(_characterPrefab, container, position);
    fighter->GetObject()->SetName(fmt::format("{}_{}", model.CharacterType, _counter++));
    fighter->Init(ownModel, _defenseConfigSO ? &_defenseConfigSO->Entity : nullptr);
    CharacterCreated.Raise(fighter);
    return fighter;
}

void CharacterRepo::Describe(Fields& fields) {
    fields("defenseConfigSO", _defenseConfigSO)("_characterPrefab", _characterPrefab);
    fields("_characterDefinitions", _definitions.list)("_characterUpgrades", _characterUpgrades);
    fields("_characterStatus", _characterStatus);
}

} // namespace Tarnwick::Brennova::Character::Repo
