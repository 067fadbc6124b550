#pragma once

#include <optional>

#include "battle/blocks/PuzzleBlock.h"

namespace Tarnwick::Brennova {

class PuzzleBlockControllerUI;

/// Holds the block of a hand slot, or the one that is dragged. InitShape comes before all else.
class PuzzleBlockController final : public Component {
public:
    /// Raised by the hand slot that owns this controller, when it is pressed.
    Event<Ref<PuzzleBlockControllerUI>> BlockSelected;

    void InitShape(Template<> tile, float size) { _puzzleBlock.emplace(tile, _blockContainer, _blockSpacing, size); }

    BlockCenter CreateShape(const BlockShape& layout) { return _puzzleBlock.value().CreateShape(layout); }
    void Rotate() { _puzzleBlock.value().RotateShape(); }
    void ResetBlocks() { _puzzleBlock.value().ResetBlocks(); }

    const BlockShape& GetShape() const { return PuzzleBlock().GetShape(); }
    const std::vector<Ref<Object>>& GetGetTransformList() const { return PuzzleBlock().GetShapeTransformList(); }
    Vec2 GetTransforPositionByCellPosition(Vec2i cell) const {
        return PuzzleBlock().GetTransformPositionByCellPosition(cell);
    }

    const Brennova::PuzzleBlock& PuzzleBlock() const { return _puzzleBlock.value(); }
    Ref<Object> BlockContainer() const { return _blockContainer; }

    void Describe(Fields& fields) override { fields("blockSpacing", _blockSpacing)("blockContainer", _blockContainer); }

private:
    float _blockSpacing = 0;
    Ref<Object> _blockContainer;
    std::optional<Brennova::PuzzleBlock> _puzzleBlock;
};

} // namespace Tarnwick::Brennova
