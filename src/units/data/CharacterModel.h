#pragma once

#include "units/data/BlockLayout.h"
#include "units/data/UnitModel.h"

namespace Tarnwick::Brennova::Character::Data {

class CharacterModel;

/// A fighter at one level.
struct CharacterLevelData : UnitLevelData {
    CharacterLevelData() { RotationSpeed = 180; }
};

/// One type of fighter.
class CharacterDefinition final : public UnitDefinition {
public:
    const std::string& Description() const { return _description; }
    const std::string& Faction() const { return _faction; }
    const std::vector<BlockLayout*>& BlockLayoutList() const { return _blockLayoutList; }

    /// Null when there is no row for that level.
    const CharacterLevelData* GetLevelDefinition(int level) const;
    /// The lowest and the highest level that has a row.
    std::pair<int, int> LevelSpan() const;
    /// A saved level may have lost its row since; it then plays as the nearest one.
    std::shared_ptr<CharacterModel> GetCharacterModelOfLevel(int level) const;

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    std::string _description;
    std::string _faction;
    std::vector<BlockLayout*> _blockLayoutList;
    std::vector<CharacterLevelData> _characterLevelData;
};

/// The model of one fighter, card or menu entry.
class CharacterModel final : public UnitModel {
public:
    std::string CharacterType;
    std::string Name;
    std::string Description;
    std::string Faction;
    std::vector<BlockLayout*> BlockLayoutList;
    int Level;

    CharacterModel(const CharacterDefinition& definition, const CharacterLevelData& row);

    bool WalksBetweenAttacks() const override { return false; }
    Character::Data::AttackRangeType AttackRangeType() const override;
};

} // namespace Tarnwick::Brennova::Character::Data
