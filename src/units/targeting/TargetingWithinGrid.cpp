/*
 * Looks up units on the board at the pattern's offsets from the user's cell, in a single pass. The
 * pattern is a view into the asset's vector, so the asset must outlive its strategies and must not
 * resize the vector meanwhile.
 */
#include "units/targeting/TargetingWithinGrid.h"

#include "units/grid/Grid.h"

namespace Tarnwick::Brennova::UnitBehavior {

void TargetingWithinGrid::StartTargeting(TargetsCallback targetsAcquired) {
    _hasTarget = false;
    const Targets targets = Neighbours();
    if (targets.empty()) {
        OnTargetNotFound();
    }
    Deliver(targets, targetsAcquired);
}

Targets TargetingWithinGrid::Neighbours() const {
    const Ref<Grid> grid = _provider ? _provider->GetObjectByKey<Grid>("Grid") : nullptr;
    const GridCell* home = grid && _user ? grid->GetCellByWorldPosition(_user->Position()) : nullptr;
    if (!home) {
        return {};
    }
    Targets units;
    for (const Vec2i offset : _pattern) {
        // From cell (2, 3) an offset of (0, 1) looks at (2, 4). Empty cells use up no place, and
        // earlier offsets win once _numOfTargets is reached.
        const Vec2i cell = home->CellPosition() + offset;
        if (const auto unit = grid->GetItem(cell.x, cell.y); unit && std::ssize(units) < _numOfTargets) {
            units.push_back(unit);
        }
    }
    return units;
}

void TargetingWithinGridSO::Describe(Fields& fields) {
    TargetingStrategySO::Describe(fields);
    fields("_pattern", _pattern)("_gridDataProvider", _gridDataProvider);
}

} // namespace Tarnwick::Brennova::UnitBehavior
