/*
 * Aims a spell on a grid and tells whether a release would cast it. Each Execute looks up the cell
 * under the finger, shows on the indicator whether it is valid, places the indicator and updates
 * the markers. The variants change the placement, the accepted cells or the final answer. The grid
 * comes through a blackboard callback and must have arrived before the first Execute, which uses
 * it untested.
 */
#include "battle/spells/SpellIndicators.h"

#include <algorithm>

#include "core/runtime/TransformMethodHelper.h"

namespace Tarnwick::Brennova {

GridIndicatorBehavior::GridIndicatorBehavior(StrategyConsistentData& gridData, const std::string& key) {
    gridData.WhenStored<Brennova::Grid>(this, key, [this](Ref<Brennova::Grid> grid) { GetGrid(grid); });
}

bool GridIndicatorBehavior::Execute(bool isActive, Vec2 fingerPos, IndicatorItemController& indicator,
                                    const Template<>& actorIndicator) {
    const GridCell* cell = _grid->GetCellByWorldPosition(fingerPos);
    // The cell is tested before Accepts, which takes it by reference.
    const bool isValid = isActive && cell && Accepts(*cell);
    indicator.SpellUpdateIndicatorByAvailabilty(isValid);
    Place(*indicator.GetObject(), fingerPos, cell);
    // Off the grid the markers stay as they last were.
    if (cell && actorIndicator) {
        UpdateMarkers(indicator.GetCurrentTargets(), actorIndicator);
    }
    return isValid;
}

void GridIndicatorBehavior::ClearIndicator() {
    // With no targets every marked one counts as gone, so all markers are destroyed; the empty
    // template is never used.
    UpdateMarkers({}, {});
}

void GridIndicatorBehavior::Place(Object& indicator, Vec2 aim, const GridCell* cell) const {
    indicator.SetPosition(cell ? _grid->GetCellCenterPosition(cell->CellPosition().x, cell->CellPosition().y) : aim);
}

// Brings the markers in line with the targets: if A and B are marked and the targets are B and C,
// C gains a marker, A loses its own and B keeps the one it has.
void GridIndicatorBehavior::UpdateMarkers(const std::vector<Ref<Object>>& targets, const Template<>& marker) {
    for (const Ref<Object>& target : targets) {
        if (!FindValue(_actorIndicatorDic, target)) {
            _actorIndicatorDic.emplace_back(target,
                                            TransformMethodHelper::Instance()->InstantiateObject(marker, target));
        }
    }
    std::erase_if(_actorIndicatorDic, [&](const auto& marked) {
        const bool hasLeft = std::ranges::find(targets, marked.Key) == targets.end();
        // The marker may have vanished already; its entry is dropped either way.
        if (hasLeft && marked.Value) {
            marked.Value->Destroy();
        }
        return hasLeft;
    });
}

void SpellIndicatorBehavior_FullField::Place(Object& indicator, Vec2 /*aim*/, const GridCell* /*cell*/) const {
    // The scale is the size of the grid, so 8 by 5 gives (8, 5).
    indicator.SetLocalScale({Grid()->GetGridSizeX(), Grid()->GetGridSizeY()});
    indicator.SetPosition(Grid()->GetGridCenterPosition());
}

bool SpellIndicatorBehavior_SingleTarget_FTUE::Execute(bool isActive, Vec2 fingerPos,
                                                       IndicatorItemController& indicator,
                                                       const Template<>& /*actorIndicator*/) {
    // The base call has to stand first: with isForced in front, the short circuit would skip
    // placing the indicator. The empty template keeps the markers away.
    return GridIndicatorBehavior::Execute(isActive, fingerPos, indicator, {}) || isForced;
}

} // namespace Tarnwick::Brennova
