#pragma once

#include "battle/blocks/BlockPoolingService.h"
#include "battle/blocks/BlockShape.h"

namespace Tarnwick::Brennova {

/// The tile by which a block snaps to the board.
struct BlockCenter {
    Vec2i CenterCellPosition{0};
    Ref<Object> CenterTransform;
};

/// The picture of a shape: one tile for each cell, centred on a container. Tiles are named after their cells, "1,-1".
class PuzzleBlock {
public:
    /// On a canvas the step between tiles is whole pixels; in the world it is exact, so that they match the board.
    PuzzleBlock(Template<> tile, Ref<Object> blockContainer, float spacing, float size);

    /// The block must be empty.
    BlockCenter CreateShape(const BlockShape& layout);
    /// The tiles glide to their new places; they do not turn themselves.
    void RotateShape();
    void ResetBlocks();

    const BlockShape& GetShape() const { return _cells; }
    /// In the order of the shape.
    const std::vector<Ref<Object>>& GetShapeTransformList() const { return _tiles; }
    Vec2 GetTransformPositionByCellPosition(Vec2i cell) const { return _tiles.at(IndexOf(cell))->Position(); }
    /// The distance between neighbouring tiles.
    float BlockSize() const { return _blockSize; }

private:
    void CalculateOffset(const BlockShape& layout);
    /// Without a move time the tiles are there at once.
    void PlaceBlocks(float moveTime = 0);
    std::size_t IndexOf(Vec2i cell) const;

    BlockShape _cells;
    std::vector<Ref<Object>> _tiles;
    /// Half a step along each axis on which the shape has no middle cell.
    Vec2 _centeralOffset{0};
    Vec2i _centerCell{0};
    float _blockSize;
    BlockPoolingService _poolingService;
};

} // namespace Tarnwick::Brennova
