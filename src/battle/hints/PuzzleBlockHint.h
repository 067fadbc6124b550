#pragma once

#include "battle/blocks/BlockShape.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova {

/// Finds room on the board for a shape. Each answer is the board cells that it would cover, or none.
class PuzzleBlockHint {
public:
    using Cells = std::vector<Vec2i>;

    explicit PuzzleBlockHint(const Grid& grid) : _grid(&grid) {}

    /// In the enemies' columns if it can, else anywhere.
    Cells GetHint(const BlockShape& shape, const std::vector<int>& enemyColList) const;
    /// The lowest, then leftmost place with the shape's cell (0, 0) in one of these columns.
    Cells GetByEnemyLine(const BlockShape& shape, std::vector<int> enemyXList) const;
    Cells GetByAllGrid(const BlockShape& shape) const;
    /// With the shape's cell (0, 0) on that board cell. Bottom row first, each row from the right.
    Cells FindPosition(const BlockShape& shape, int x, int y) const;

private:
    Ref<const Grid> _grid;
};

} // namespace Tarnwick::Brennova
