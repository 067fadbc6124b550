/*
 * Turns a press on a card into either a turn of the card or a placement on the board. The panel's
 * event records the press; OnUpdate then follows the finger, creates the dragged block once it has
 * moved far enough, and decides the outcome on release. Two flags hold this state, and both
 * outcomes clear them through ResetCurrentPuzzleBlock. Placement fills cells of the main grid, and
 * a fighter's death event frees them again.
 */
#include "battle/hand/GridManager.h"

#include <algorithm>

#include "battle/hand/InputManager.h"
#include "battle/hand/PuzzleBlockManager.h"

namespace Tarnwick::Brennova {

namespace {

Vec2 Finger() {
    return InputManager::Instance()->GetMousePostion();
}

} // namespace

void GridManager::Describe(Fields& fields) {
    fields("puzzlePanelManager", _puzzlePanelManager)("gridRepository", _gridRepository);
    fields("gridContainer", _gridContainer)("firstDebugTile", _firstDebugTile)("secondDebugTile", _secondDebugTile);
    fields("tileTemplate", _tileTemplate)("puzzleControllerWS", _puzzleControllerWS);
    fields("fingerOffset", _fingerOffset)("startDragDistance", _startDragDistance);
    fields("gridDataProvider", _gridDataProvider)("rogueLikeDataProvider", _rogueLikeDataProvider);
}

void GridManager::OnCreate() {
    const GridRepository& board = *_gridRepository;
    _mainGrid = std::make_unique<Grid>(board.RowLenght, board.ColumnLenght, board.CellSize, board.OriginPosition,
                                       _firstDebugTile, _secondDebugTile, _gridContainer);
    // For a board of 5 by 6 cells of size 1.5, this gives 3 * 7 = 21 by 3 * 9 = 27 cells of size
    // 0.5, starting 1.5 to the left of the board's origin.
    _fineGrid = std::make_unique<Grid>(3 * (board.RowLenght + 2), 3 * (board.ColumnLenght + 3), board.CellSize / 3,
                                       board.OriginPosition - Vec2(board.CellSize, 0));
    _gridDataProvider->Init("Grid", *_mainGrid);
    _rogueLikeDataProvider->Init("Grid", *_mainGrid);
    _gridDataProvider->Init("FineGrid", *_fineGrid);

    _tileTemplate.Prototype()->SetLocalScale(Vec2(board.CellSize));
    _puzzleControllerWS->PuzzleBlockController()->InitShape(_tileTemplate, board.CellSize);
}

void GridManager::OnEnable() {
    _puzzlePanelManager->CurrentPuzzleBlockChanged.Subscribe(this, &GridManager::UpdateCurrentPuzzleController);
}

void GridManager::OnDisable() {
    if (_puzzlePanelManager) {
        _puzzlePanelManager->CurrentPuzzleBlockChanged.Unsubscribe(this);
    }
    // Unset as long as Bind has not run.
    if (_characterManager) {
        _characterManager->CharacterDied.Unsubscribe(this);
    }
}

void GridManager::OnDestroy() {
    _mainGrid->ClearGrid();
}

void GridManager::Bind(Stage::CharacterManager& characterManager) {
    _characterManager = &characterManager;
    characterManager.CharacterDied.Subscribe(this, &GridManager::CharacterDied);
}

void GridManager::CharacterDied(Vec2 position) {
    // The event carries only a position, so the cell to free is the one that contains it.
    const Vec2i cell = _mainGrid->GetXY(position);
    _mainGrid->ClearCell(cell.x, cell.y);
}

void GridManager::UpdateCurrentPuzzleController(const BlockShape& cells) {
    // Only records the press. Nothing is shown until OnUpdate has measured the way from this
    // point.
    _currentShape = cells;
    _isDragStarted = true;
    _dragStartPosition = Finger();
}

void GridManager::OnUpdate() {
    if (!_isDragStarted) {
        return;
    }
    // Creating and dragging take separate frames, so a block released in the frame it appears is
    // tested at the finger, before any snapping. Once created, it stays a drag even if the finger
    // returns to its start.
    if (_isShapeCreated) {
        DragPuzzleBlock();
    } else if (glm::distance(Finger(), _dragStartPosition) > _startDragDistance) {
        CreateContainer(_currentShape);
        _isShapeCreated = true;
    }
    // Checked after the drag step, so that a release uses this frame's finger position.
    if (!Input::TouchEnded()) {
        return;
    }
    if (_isShapeCreated) {
        PlaceBlockToGrid();
    } else {
        TurnCard();
    }
}

void GridManager::CreateContainer(const BlockShape& cells) {
    _blockCenter = _puzzleControllerWS->PuzzleBlockController()->CreateShape(cells);
    // Which tiles the pool hands out depends on the shapes dragged before.
    _blockCenter.CenterTransform->SetSiblingIndex(DragWitnessChild);

    const CharacterCard& card = _puzzlePanelManager->CurrentPuzzleBlock()->CharacterCard();
    _puzzleControllerWS->UpdateCharacterImage(_puzzlePanelManager->GetCharacterSpriteByType(card.CharacterType));
    // Added to a cell's centre, this puts the centre tile on that cell. If the tile lies 0.5 to
    // the right of the controller, the offset is -0.5, and the controller goes 0.5 to the left of
    // the cell's centre.
    _offset = _puzzleControllerWS->GetObject()->Position() - _blockCenter.CenterTransform->Position();
    FollowFinger();
    // Sets the remembered state along with the look, so that the result of the previous drag
    // cannot hide the first change in this one.
    ShowValidity(false);
    _puzzlePanelManager->HideCurrentBlock();
}

void GridManager::DragPuzzleBlock() {
    // Back to the finger first: looked up from the snapped position, the cell would always be the
    // old one and the block could never leave it. Where there is no cell, the block stays at the
    // finger.
    FollowFinger();
    const GridCell* cell = _mainGrid->GetCellByWorldPosition(_blockCenter.CenterTransform->Position());
    if (cell) {
        const Vec2i at = cell->CellPosition();
        _puzzleControllerWS->GetObject()->SetPosition(_mainGrid->GetCellCenterPosition(at.x, at.y) + _offset);
    }
    if (const bool isValid = CheckGridIsValid(); isValid != _isOldCheckValid) {
        ShowValidity(isValid);
    }
}

void GridManager::FollowFinger() {
    _puzzleControllerWS->GetObject()->SetPosition(Finger() + _fingerOffset);
}

void GridManager::ShowValidity(bool isValid) {
    _puzzleControllerWS->ChangeValidBlock(isValid);
    _isOldCheckValid = isValid;
}

std::vector<Vec2i> GridManager::CoveredCells() const {
    std::vector<Vec2i> cells;
    for (const Ref<Object>& tile : _puzzleControllerWS->PuzzleBlockController()->GetGetTransformList()) {
        cells.push_back(_mainGrid->GetXY(tile->Position()));
    }
    return cells;
}

bool GridManager::CheckGridIsValid() const {
    return std::ranges::all_of(CoveredCells(), [&](Vec2i cell) { return _mainGrid->CheckCellIsEmpty(cell.x, cell.y); });
}

void GridManager::PlaceBlockToGrid() {
    if (CheckGridIsValid()) {
        for (const Vec2i cell : CoveredCells()) {
            const Vec2 center = _mainGrid->GetCellCenterPosition(cell.x, cell.y);
            _mainGrid->FillCell(cell.x, cell.y, _puzzlePanelManager->SpawnCharacterModel(center));
        }
        // Must follow the loop. It may deal a new card into this slot, while SpawnCharacterModel
        // reads the fighter's type from the slot's card.
        _puzzlePanelManager->CurrentPuzzleBlock()->PuzzleBlockPlaced();
    } else {
        _puzzlePanelManager->CancelPlacement();
    }
    ResetCurrentPuzzleBlock();
}

void GridManager::TurnCard() {
    // The press has to end even when turning is not allowed.
    ResetCurrentPuzzleBlock();
    if (isRotateAllowed) {
        _puzzlePanelManager->RotateCurrentBlock();
    }
}

// Can also be called with no press under way, since ShowCurrentBlock accepts that no card has been
// chosen yet.
void GridManager::ResetCurrentPuzzleBlock() {
    _isDragStarted = false;
    _isShapeCreated = false;
    _puzzleControllerWS->PuzzleBlockController()->ResetBlocks();
    _puzzlePanelManager->ShowCurrentBlock();
}

} // namespace Tarnwick::Brennova
