#pragma once

#include <memory>

#include "battle/blocks/PuzzleBlockControllerWS.h"
#include "battle/stage/CharacterManager.h"
#include "core/runtime/StrategyConsistentData.h"
#include "units/grid/Grid.h"
#include "units/grid/GridRepository.h"

namespace Tarnwick::Brennova {

class PuzzleBlockManager;

/// Owns the board, and carries a pressed card onto it: a tap turns the card, a drag snaps its block from cell to
/// cell, and letting go over free cells puts a fighter on each.
class GridManager final : public Component {
public:
    /// Of the dragged block's container, this child is active exactly during a drag. The tutorial watches it.
    static constexpr int DragWitnessChild = 4;

    /// Whether a tap turns the card.
    bool isRotateAllowed = true;

    Grid& MainGrid() const { return *_mainGrid; }
    /// Cells a third as wide, from one board cell beyond each side up to three above the top.
    Grid& FineGrid() const { return *_fineGrid; }
    /// From the finger to the middle of the dragged block, in the world.
    Vec2 FingerOffset() const { return _fingerOffset; }

    /// Frees the cell of each of these fighters when it dies.
    void Bind(Stage::CharacterManager& characterManager);
    void UpdateRotateStatus(bool isAllowed) { isRotateAllowed = isAllowed; }
    /// Ends any press or drag without placing; the block is back on its card.
    void ResetCurrentPuzzleBlock();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateCurrentPuzzleController(const BlockShape& cells);
    void CreateContainer(const BlockShape& cells);
    void DragPuzzleBlock();
    void FollowFinger();
    void ShowValidity(bool isValid);
    std::vector<Vec2i> CoveredCells() const;
    bool CheckGridIsValid() const;
    void PlaceBlockToGrid();
    void TurnCard();
    void CharacterDied(Vec2 position);

    std::unique_ptr<Grid> _mainGrid;
    std::unique_ptr<Grid> _fineGrid;
    Ref<PuzzleBlockManager> _puzzlePanelManager;
    GridRepository* _gridRepository = nullptr;
    Ref<Object> _gridContainer;
    Template<> _tileTemplate;
    Template<> _firstDebugTile;
    Template<> _secondDebugTile;
    Vec2 _fingerOffset{0};
    float _startDragDistance = 0;
    StrategyConsistentData* _gridDataProvider = nullptr;
    StrategyConsistentData* _rogueLikeDataProvider = nullptr;
    Ref<PuzzleBlockControllerWS> _puzzleControllerWS;

    BlockCenter _blockCenter;
    Ref<Stage::CharacterManager> _characterManager;
    /// From the centre tile to the middle of the block.
    Vec2 _offset{0};
    bool _isDragStarted = false;
    bool _isShapeCreated = false;
    bool _isOldCheckValid = false;
    Vec2 _dragStartPosition{0};
    BlockShape _currentShape;
};

} // namespace Tarnwick::Brennova
