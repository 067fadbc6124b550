/*
 * Finds the row of a commander's level table that serves a level, and binds that row to a model.
 */
#include "core/commander/CommanderDefinition.h"

#include "core/util/NearestRow.h"

namespace Tarnwick::Brennova::Commander::Data {

const CommanderLevelData& CommanderDefinition::GetLevelData(int level) const {
    return NearestRow(_levelData, level, &CommanderLevelData::Level);
}

std::pair<int, int> CommanderDefinition::LevelSpan() const {
    return Brennova::LevelSpan(_levelData, &CommanderLevelData::Level);
}

void CommanderDefinition::Describe(Fields& fields) {
    fields("_id", _id)("_name", _name)("_combatVisual", _combatVisual);
    fields("_uiVisual", _uiVisual)("_uiBackground", _uiBackground)("_uiPortrait", _uiPortrait);
    fields("_levelData", _levelData)("_unlockShardCost", _unlockShardCost);
}

void CommanderDefinition::Check() const {
    // GetLevelData returns a reference, so there must be at least one row for it to refer to.
    if (_levelData.empty()) {
        throw std::invalid_argument("_levelData has no rows");
    }
}

// The visuals are copied, but the definition and its row are kept as pointers, so both must
// outlive the model. Level() reports the row's level, which differs from the requested one when
// that has no row.
CommanderModel::CommanderModel(const CommanderDefinition& definition, int level)
    : CombatVisual(definition.CombatVisual()), UIVisual(definition.UIVisual()), UIPortrait(definition.UIPortrait()),
      _definition(&definition), _row(&definition.GetLevelData(level)) {}

} // namespace Tarnwick::Brennova::Commander::Data
