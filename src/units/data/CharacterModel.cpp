/*
 * Builds a fighter's model from its definition and one level row. An exact lookup can come back
 * empty, while a model is made from the nearest row and so exists for any requested level. The
 * definition supplies name, faction and cards, and the row supplies level and stats.
 */
#include "units/data/CharacterModel.h"

#include <algorithm>
#include <stdexcept>

#include "core/util/NearestRow.h"

namespace Tarnwick::Brennova::Character::Data {

const CharacterLevelData* CharacterDefinition::GetLevelDefinition(int level) const {
    const auto row = std::ranges::find(_characterLevelData, level, &CharacterLevelData::Level);
    return row == _characterLevelData.end() ? nullptr : &*row;
}

std::pair<int, int> CharacterDefinition::LevelSpan() const {
    return Brennova::LevelSpan(_characterLevelData, &CharacterLevelData::Level);
}

std::shared_ptr<CharacterModel> CharacterDefinition::GetCharacterModelOfLevel(int level) const {
    return std::make_shared<CharacterModel>(*this, NearestRow(_characterLevelData, level, &CharacterLevelData::Level));
}

void CharacterDefinition::Describe(Fields& fields) {
    UnitDefinition::Describe(fields);
    fields("_characterTypeId", _typeId)("_description", _description)("_faction", _faction);
    fields("_blockLayoutList", _blockLayoutList)("_characterLevelData", _characterLevelData);
}

void CharacterDefinition::Check() const {
    // With no rows there is no nearest one to build a model from.
    if (_characterLevelData.empty()) {
        throw std::invalid_argument("needs at least one level");
    }
}

CharacterModel::CharacterModel(const CharacterDefinition& definition, const CharacterLevelData& row)
    : UnitModel(definition, row), CharacterType(definition.TypeId()), Name(definition.Name()),
      Description(definition.Description()), Faction(definition.Faction()),
      BlockLayoutList(definition.BlockLayoutList()), Level(row.Level) {}

AttackRangeType CharacterModel::AttackRangeType() const {
    using enum Character::Data::AttackRangeType;
    // Reads the base stats, so range bonuses never change the class. Both limits belong to the
    // shorter class: 1.5 is Melee, 2.25 is MidRanged and 2.5 is Ranged.
    const float range = Stat().TargetingRange;
    return range <= 1.5f ? Melee : range <= 2.25f ? MidRanged : Ranged;
}

} // namespace Tarnwick::Brennova::Character::Data
