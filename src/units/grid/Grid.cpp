/*
 * Maps between world positions and a flat list of cells, and records who occupies each cell. World
 * positions are turned into cell coordinates first, and access to a cell then goes through
 * GetCell, whose null result for coordinates outside the grid is what makes the other methods
 * ignore them.
 */
#include "units/grid/Grid.h"

#include "engine/graphics/DebugLines.h"

namespace Tarnwick::Brennova {

Grid::Grid(int row, int column, float cellSize, Vec2 originPosition, Template<> evenTile, Template<> oddTile,
           Ref<Object> cellContainer)
    : _row(row), _column(column), _cellSize(cellSize), _originPosition(originPosition) {
    for (int x = 0; x < row; ++x) {
        // The inner loop runs over y, so cells are stored in the order that GetCell computes.
        for (int y = 0; y < column; ++y) {
            if (const Template<>& tile = (x + y) % 2 == 0 ? evenTile : oddTile) {
                Instantiate(tile, cellContainer, GetCellCenterPosition(x, y))
                    ->SetName(fmt::format("Tile ({}:{})", x, y));
            }
            // Added even when no tile is drawn, or the later indices would shift.
            _cells.emplace_back(Vec2i(x, y));
        }
    }
    DrawDebugLines();
}

void Grid::DrawDebugLines() const {
    constexpr float Duration = 100;
    // Includes the far edge, since n cells have n + 1 border lines.
    for (int x = 0; x <= _row; ++x) {
        DebugLines::Draw(GetWorldPosition(x, 0), GetWorldPosition(x, _column), Color(), Duration);
    }
    for (int y = 0; y <= _column; ++y) {
        DebugLines::Draw(GetWorldPosition(0, y), GetWorldPosition(_row, y), Color(), Duration);
    }
}

Vec2 Grid::GetWorldPosition(Vec2 position) const {
    // Snaps to the lower left corner of the cell. With the origin at (0, 0) and a cell size of 2,
    // (3.5, 4.2) lies in cell (1, 2) and gives (2, 4).
    const Vec2i cell = GetXY(position);
    return GetWorldPosition(cell.x, cell.y);
}

GridCell* Grid::GetCell(int x, int y) {
    // With 4 cells along y, cell (2, 1) is at index 2 * 4 + 1 = 9.
    return Contains(x, y) ? &_cells[x * _column + y] : nullptr;
}

const GridCell* Grid::GetCell(int x, int y) const {
    return Contains(x, y) ? &_cells[x * _column + y] : nullptr;
}

GridCell* Grid::GetCellByWorldPosition(Vec2 position) {
    // GetXY rounds down, so a point just left of the origin gets x = -1 and finds no cell, where
    // truncation would give 0.
    const Vec2i cell = GetXY(position);
    return GetCell(cell.x, cell.y);
}

Ref<ICombatAgent> Grid::GetItem(int x, int y) const {
    const GridCell* cell = GetCell(x, y);
    return cell ? cell->Item() : nullptr;
}

bool Grid::CheckCellIsEmpty(int x, int y) const {
    const GridCell* cell = GetCell(x, y);
    return cell && cell->IsEmpty();
}

void Grid::FillCell(int x, int y, Ref<ICombatAgent> agent) {
    if (GridCell* cell = GetCell(x, y)) {
        cell->SetIsEmpty(false);
        cell->SetItem(agent);
    }
}

void Grid::ClearCell(int x, int y) {
    if (GridCell* cell = GetCell(x, y)) {
        *cell = GridCell({x, y});
    }
}

void Grid::ClearGrid() {
    for (GridCell& cell : _cells) {
        cell = GridCell(cell.CellPosition());
    }
}

} // namespace Tarnwick::Brennova
