/*
 * Names the saved members of the commander data, and adjusts that data on its way in from the file
 * and out to it.
 */
#include "core/commander/CommanderStatus.h"

namespace Tarnwick::Brennova::Commander::Data {

void CommanderStatusData::Describe(Fields& fields) {
    fields("CommanderStatuses", CommanderStatuses)("CurrentlyAssignedCommanderId", CurrentlyAssignedCommanderId);
}

void CommanderStatusData::Persist(SaveValue& members) {
    members("CommanderStatuses", CommanderStatuses)("CurrentlyAssignedCommanderId", CurrentlyAssignedCommanderId);
}

void CommanderStatusRepo::Repair(CommanderStatusData& loaded) {
    // Records that share an id are settled first, by HasGotFurther, before the list is reconciled
    // with the source records.
    Character::Repo::KeepFurthest(loaded.CommanderStatuses, &CommanderStatus::Id, &CommanderStatus::HasGotFurther,
                                  _fileName);
    _strays.Reconcile(loaded.CommanderStatuses, _source.CommanderStatuses, _fileName);
}

CommanderStatusData CommanderStatusRepo::ForFile(const CommanderStatusData& entity) const {
    // The strays join only the list that is written; the entity in play stays without them.
    return {_strays.AppendedTo(entity.CommanderStatuses), entity.CurrentlyAssignedCommanderId};
}

} // namespace Tarnwick::Brennova::Commander::Data
