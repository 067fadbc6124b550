#pragma once

#include "units/repo/CharacterSaves.h"
#include "units/repo/DefinitionMap.h"
#include "units/unit/CharacterBehaviour.h"

namespace Tarnwick::Brennova::Character::Repo {

/// All that is known of the fighters: their types and prices, and which the player owns and fields.
/// Asking for an id that it does not hold throws.
class CharacterRepo final : public Asset {
public:
    /// The fighters that the player takes to battle.
    static constexpr int TeamSize = 4;

    Event<Ref<CharacterBehaviour>> CharacterCreated;

    const std::map<std::string, CharacterDefinition*>& CharacterTypeDefinitionMap() { return _definitions.ById(); }
    CharacterDefinition& GetCharacterDefinition(const std::string& type) { return _definitions.At(type); }
    /// A level without a row plays as the nearest.
    std::shared_ptr<CharacterModel> GetCharacterModel(const std::string& type, int level);
    /// One of each type, at level 1.
    std::vector<std::shared_ptr<CharacterModel>> GetAllCharacterModel();
    const CharacterUpgrade& GetCharacterUpgradeCost(const std::string& id) const;

    /// The live records: change them, then Save. However the file was left, the team is one of unlocked fighters,
    /// as many as there are up to the team's size.
    std::vector<CharacterStatus>& GetCharacterStatuses();
    CharacterStatus& GetCharacterStatus(const std::string& id);
    void LevelUpCharacter(const std::string& id);
    void Save() { _characterStatus.Save(); }

    std::vector<CharacterSlotIndex>& GetSlotIndices();
    void SetSlotIndex(int index, const std::string& id);
    void SaveSlotIndicies() { _characterSlotsIndices.Save(); }

    /// The fighter gets a model of its own, of the same type and level but without the bonuses.
    Ref<CharacterBehaviour> CreateCharacterObject(const CharacterModel& model, Vec2 position,
                                                  Ref<Object> container = nullptr);

    void Describe(Fields& fields) override;

private:
    void RepairTeam(std::vector<CharacterStatus>& statuses);

    DefenseConfigSO* _defenseConfigSO = nullptr;
    Template<CharacterBehaviour> _characterPrefab;
    DefinitionMap<CharacterDefinition> _definitions;
    std::vector<CharacterUpgrade> _characterUpgrades;
    CharacterStatusRepo _characterStatus{this};
    CharacterIndicesRepo _characterSlotsIndices{this};
    bool _isTeamChecked = false;
    int _counter = 0;
};

} // namespace Tarnwick::Brennova::Character::Repo
