#pragma once

#include <vector>

#include "units/combat/ICombatAgent.h"

namespace Tarnwick::Brennova {

/// One square of a grid. It can be taken without a unit on it.
class GridCell {
public:
    explicit GridCell(Vec2i cellPosition) : _cellPosition(cellPosition) {}

    Vec2i CellPosition() const { return _cellPosition; }
    bool IsEmpty() const { return _isEmpty; }
    void SetIsEmpty(bool isEmpty) { _isEmpty = isEmpty; }
    Ref<ICombatAgent> Item() const { return _item; }
    void SetItem(Ref<ICombatAgent> item) { _item = item; }

private:
    Vec2i _cellPosition;
    bool _isEmpty = true;
    Ref<ICombatAgent> _item;
};

/// A rectangle of square cells in the world, and who stands on each. Cell (0, 0) is the lower left, at the origin.
/// A cell outside the grid is no error: it holds nobody, is never free, and ignores changes.
class Grid : public Tracked {
public:
    /// The two templates, where given, are laid out under the container as a checkerboard.
    Grid(int row, int column, float cellSize, Vec2 originPosition, Template<> evenTile = {}, Template<> oddTile = {},
         Ref<Object> cellContainer = nullptr);

    /// The length of a row: the number of cells along x.
    int Row() const { return _row; }
    /// The length of a column: the number of cells along y.
    int Column() const { return _column; }
    float CellSize() const { return _cellSize; }
    float GetGridSizeX() const { return _cellSize * _row; }
    float GetGridSizeY() const { return _cellSize * _column; }
    Vec2 GetGridCenterPosition() const { return _originPosition + Vec2(GetGridSizeX(), GetGridSizeY()) / 2.0f; }

    // These four carry on beyond the edges.
    Vec2 GetCellCenterPosition(int x, int y) const { return GetWorldPosition(x, y) + _cellSize / 2; }
    /// The cell's lower left corner.
    Vec2 GetWorldPosition(int x, int y) const { return _originPosition + _cellSize * Vec2(x, y); }
    Vec2 GetWorldPosition(Vec2 position) const;
    Vec2i GetXY(Vec2 worldPosition) const { return glm::floor((worldPosition - _originPosition) / _cellSize); }

    GridCell* GetCell(int x, int y);
    const GridCell* GetCell(int x, int y) const;
    GridCell* GetCellByWorldPosition(Vec2 position);

    Ref<ICombatAgent> GetItem(int x, int y) const;
    bool HasItem(int x, int y) const { return static_cast<bool>(GetItem(x, y)); }
    bool CheckCellIsEmpty(int x, int y) const;

    void FillCell(int x, int y, Ref<ICombatAgent> agent);
    void ClearCell(int x, int y);
    void ClearGrid();

private:
    bool Contains(int x, int y) const { return x >= 0 && x < _row && y >= 0 && y < _column; }
    void DrawDebugLines() const;

    int _row;
    int _column;
    float _cellSize;
    Vec2 _originPosition;
    std::vector<GridCell> _cells;
};

} // namespace Tarnwick::Brennova
