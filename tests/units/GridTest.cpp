/*
 * Checks how a grid maps points to cells, guards its edges, marks cells as taken and lays tiles.
 */
#include "units/grid/Grid.h"

#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using GridTest = GameTest;

TEST_F(GridTest, APointBelongsToTheCellOnWhoseLeftOrLowerEdgeItLies) {
    // Spans x from -3 to 3 and y from -1 to 9. The point (-4, 0) is -0.5 cells along and must
    // round down to -1; cutting it off to 0 would put it inside.
    Grid grid(3, 5, 2, {-3, -1});
    const std::tuple<Vec2, Vec2i, bool> cases[] = {
        {{-3, -1}, {0, 0}, true}, {{2.9f, 8.9f}, {2, 4}, true}, {{3, 0}, {3, 0}, false},
        {{0, 9}, {1, 5}, false},  {{-4, 0}, {-1, 0}, false},
    };
    for (const auto& [point, cell, isInside] : cases) {
        EXPECT_EQ(grid.GetXY(point), cell);
        const GridCell* found = grid.GetCellByWorldPosition(point);
        EXPECT_EQ(found && found->CellPosition() == cell, isInside);
        EXPECT_EQ(grid.CheckCellIsEmpty(cell.x, cell.y), isInside);
    }
    EXPECT_EQ(grid.GetCellCenterPosition(2, 4), Vec2(2, 8));
}

TEST_F(GridTest, ACellCanBeTakenWithoutAUnit) {
    Grid grid(3, 5, 1, {0, 0});
    grid.FillCell(1, 4, nullptr);
    // Row 5 does not exist. In one flat array, column after column, it would land on (1, 0), which
    // must stay empty.
    grid.FillCell(0, 5, nullptr);
    EXPECT_FALSE(grid.CheckCellIsEmpty(1, 4));
    EXPECT_FALSE(grid.HasItem(1, 4));
    EXPECT_TRUE(grid.CheckCellIsEmpty(1, 0));
    grid.ClearGrid();
    EXPECT_TRUE(grid.CheckCellIsEmpty(1, 4));
}

TEST_F(GridTest, TilesLieAsACheckerboard) {
    const Ref<Object> tiles = Object::Create("Tiles");
    const Grid grid(2, 2, 1, {0, 0}, LoadTemplate("units/death"), {}, tiles);
    ASSERT_EQ(tiles->ChildCount(), 2);
    EXPECT_EQ(tiles->Find("Tile (1:1)")->Position(), Vec2(1.5f));
}

} // namespace
} // namespace Tarnwick::Brennova
