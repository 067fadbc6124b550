/*
 * Searches the grid by trying the shape at one cell after another and taking the first place where
 * all its cells are empty. A search of the whole board is the column search with every column in
 * its list.
 */
#include "battle/hints/PuzzleBlockHint.h"

#include <algorithm>
#include <numeric>

namespace Tarnwick::Brennova {

PuzzleBlockHint::Cells PuzzleBlockHint::GetHint(const BlockShape& shape, const std::vector<int>& enemyColList) const {
    const Cells cells = GetByEnemyLine(shape, enemyColList);
    // If the list is as long as the board is wide, the first search has already covered every
    // column, provided that no column is listed twice. Row() is the number of x positions here,
    // and Column() that of y positions.
    return cells.empty() && std::ssize(enemyColList) != _grid->Row() ? GetByAllGrid(shape) : cells;
}

PuzzleBlockHint::Cells PuzzleBlockHint::GetByEnemyLine(const BlockShape& shape, std::vector<int> enemyXList) const {
    std::ranges::sort(enemyXList);
    // The row is the outer loop, so a low place far to the right beats a higher one on the left.
    for (int y = 0; y < _grid->Column(); ++y) {
        for (const int x : enemyXList) {
            if (Cells cells = FindPosition(shape, x, y); !cells.empty()) {
                return cells;
            }
        }
    }
    return {};
}

PuzzleBlockHint::Cells PuzzleBlockHint::GetByAllGrid(const BlockShape& shape) const {
    std::vector<int> columns(_grid->Row());
    std::iota(columns.begin(), columns.end(), 0);
    return GetByEnemyLine(shape, columns);
}

PuzzleBlockHint::Cells PuzzleBlockHint::FindPosition(const BlockShape& shape, int x, int y) const {
    Cells cells = shape;
    for (Vec2i& cell : cells) {
        cell += Vec2i(x, y);
        if (!_grid->CheckCellIsEmpty(cell.x, cell.y)) {
            return {};
        }
    }
    // The cells (0, 0), (1, 0), (0, 1) come out as (1, 0), (0, 0), (0, 1).
    std::ranges::sort(cells, {}, [](Vec2i cell) { return std::pair(cell.y, -cell.x); });
    return cells;
}

} // namespace Tarnwick::Brennova
