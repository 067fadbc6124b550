/*
 * Lays out a shape as pooled tiles around its container. CreateShape pairs each cell with a tile,
 * CalculateOffset finds the middle, and PlaceBlocks turns cells into local positions; a turn
 * repeats the last two steps with a glide. _cells and _tiles share their indices throughout.
 */
#include "battle/blocks/PuzzleBlock.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "units/data/BlockLayout.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float TurnSeconds = 0.25f;
constexpr float ReferenceWidth = 1080;

float CanvasStep(float step) {
    // A step of 100 on a screen 720 wide is 66.67, which becomes 67.
    return static_cast<float>(RoundToInt(step * (Screen::Size().x / ReferenceWidth)));
}

} // namespace

PuzzleBlock::PuzzleBlock(Template<> tile, Ref<Object> blockContainer, float spacing, float size)
    : _blockSize(blockContainer->HasRect() ? CanvasStep(spacing + size) : spacing + size),
      _poolingService(BlockLayout::MostCells, tile, blockContainer) {
    _poolingService.Init();
}

BlockCenter PuzzleBlock::CreateShape(const BlockShape& layout) {
    for (const Vec2i cell : layout) {
        _cells.push_back(cell);
        _tiles.push_back(_poolingService.GetAvailable());
    }
    CalculateOffset(layout);
    PlaceBlocks();

    // The middle cell may be a gap: the cells (0,0), (1,0) and (0,1) have their middle at (1,1),
    // so the first cell is taken.
    const Vec2i center = IndexOf(_centerCell) < _cells.size() ? _centerCell : _cells.front();
    return {center, _tiles[IndexOf(center)]};
}

void PuzzleBlock::RotateShape() {
    // The order of the cells survives the turn, so each tile keeps its cell: the one at (1,0) goes
    // to (0,-1).
    _cells = TurnedClockwise(_cells);
    CalculateOffset(_cells);
    PlaceBlocks(TurnSeconds);
}

void PuzzleBlock::ResetBlocks() {
    _poolingService.ReleaseAll();
    _cells.clear();
    _tiles.clear();
}

void PuzzleBlock::CalculateOffset(const BlockShape& layout) {
    const ShapeBounds bounds(layout);
    _centerCell = bounds.lowest + bounds.count / 2;
    // An even count needs half a step: two columns from 0 have their centre cell at 1, and with a
    // step of 100 they land at -50 and 50.
    _centeralOffset = Vec2(1 - bounds.count % 2) * (_blockSize / 2);
}

// Places are local, since a card may be sliding or swelling while its block is laid out.
void PuzzleBlock::PlaceBlocks(float moveTime) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const Ref<Object> tile = _tiles[i];
        const Vec2 target = _blockSize * Vec2(_cells[i] - _centerCell) + _centeralOffset;
        tile->SetName(fmt::format("{},{}", _cells[i].x, _cells[i].y));
        // A turn still under way would carry the tile back to its place in the last shape.
        Tweens::KillAll(tile);
        if (moveTime > 0) {
            Tweens::MoveLocal(tile, target, moveTime).SetEase(Ease::InOutQuad);
        } else {
            tile->SetLocalPosition(target);
        }
    }
}

// A cell outside the shape gives the number of cells, which CreateShape tests for and at() answers
// by throwing.
std::size_t PuzzleBlock::IndexOf(Vec2i cell) const {
    return static_cast<std::size_t>(std::ranges::find(_cells, cell) - _cells.begin());
}

} // namespace Tarnwick::Brennova
