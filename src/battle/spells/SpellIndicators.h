#pragma once

#include <memory>

#include "battle/spells/IndicatorItemController.h"
#include "core/runtime/StrategyConsistentData.h"
#include "core/util/SerializedPair.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova {

/// How a spell is aimed.
class IIndicatorBehavior {
public:
    virtual ~IIndicatorBehavior() = default;

    /// Places the indicator for the aim point and marks its targets with copies of `actorIndicator`, if there is one.
    /// `isActive` is whether the spell is ready and affordable; the result, whether a release now casts it.
    virtual bool Execute(bool isActive, Vec2 fingerPos, IndicatorItemController& indicator,
                         const Template<>& actorIndicator) = 0;
    /// Takes the markers off.
    virtual void ClearIndicator() = 0;
};

/// Aims on a grid of the blackboard: the indicator snaps from cell to cell, and off the grid nothing can be cast.
class GridIndicatorBehavior : public Tracked, public IIndicatorBehavior {
public:
    bool Execute(bool isActive, Vec2 fingerPos, IndicatorItemController& indicator,
                 const Template<>& actorIndicator) override;
    void ClearIndicator() final;

    Ref<Brennova::Grid> Grid() const { return _grid; }
    /// Takes the grid, which may be published after the spell was made.
    void GetGrid(Ref<Brennova::Grid> grid) { _grid = grid; }

protected:
    GridIndicatorBehavior(StrategyConsistentData& gridData, const std::string& key);

    /// `cell` is the one under the aim point, or null.
    virtual void Place(Object& indicator, Vec2 aim, const GridCell* cell) const;
    virtual bool Accepts(const GridCell& /*cell*/) const { return true; }

private:
    void UpdateMarkers(const std::vector<Ref<Object>>& targets, const Template<>& marker);

    Ref<Brennova::Grid> _grid;
    /// Each marked target, with its marker.
    PairList<Ref<Object>, Ref<Object>> _actorIndicatorDic;
};

/// Moves in thirds of a cell, and may stand a little beyond the board.
class SpellIndicatorBehavior_AreaTarget final : public GridIndicatorBehavior {
public:
    explicit SpellIndicatorBehavior_AreaTarget(StrategyConsistentData& gridData)
        : GridIndicatorBehavior(gridData, "FineGrid") {}
};

/// Stands on one cell of the board.
class SpellIndicatorBehavior_SingleTarget final : public GridIndicatorBehavior {
public:
    explicit SpellIndicatorBehavior_SingleTarget(StrategyConsistentData& gridData)
        : GridIndicatorBehavior(gridData, "Grid") {}
};

/// Covers the whole board, wherever the aim is.
class SpellIndicatorBehavior_FullField final : public GridIndicatorBehavior {
public:
    explicit SpellIndicatorBehavior_FullField(StrategyConsistentData& gridData)
        : GridIndicatorBehavior(gridData, "Grid") {}

private:
    void Place(Object& indicator, Vec2 aim, const GridCell* cell) const override;
};

/// The tutorial's: accepts one cell of the board alone, and marks nobody.
class SpellIndicatorBehavior_SingleTarget_FTUE final : public GridIndicatorBehavior {
public:
    SpellIndicatorBehavior_SingleTarget_FTUE(StrategyConsistentData& gridData, Vec2i targetCell)
        : GridIndicatorBehavior(gridData, "Grid"), targetPos(targetCell) {}

    bool Execute(bool isActive, Vec2 fingerPos, IndicatorItemController& indicator,
                 const Template<>& actorIndicator) override;
    /// From now on every release casts, whatever the indicator shows.
    void SetForced() { isForced = true; }

private:
    bool Accepts(const GridCell& cell) const override { return cell.CellPosition() == targetPos; }

    Vec2i targetPos;
    bool isForced = false;
};

} // namespace Tarnwick::Brennova
