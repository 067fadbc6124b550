/*
 * Runs one lesson in dragging a block from its card onto marked cells. FillGrid closes the rest of
 * the board, and the finger's clip events drive a repeating demo through HandleAnim. WaitForDrag
 * ends once the block has left its card; then either WatchDrop judges where it lands or ForceDrop
 * completes the placement itself. The result leaves as Refused or Placed, and ClearGrid opens the
 * board again after a success.
 */
#include "tutorial/battle/PlacementStep.h"

#include <algorithm>

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova {

namespace {

constexpr int SlotBlockChild = 5;
constexpr float DropCheckSeconds = 0.2f;
constexpr float FingerFadeSeconds = 0.2f;
constexpr float SoldierLandingSeconds = 0.5f;

// Here x runs up to Row() and y up to Column(), matching the order in which the grid's own methods
// take them.
template <class Visit> void ForEachCell(const Grid& grid, Visit visit) {
    for (int x = 0; x < grid.Row(); ++x) {
        for (int y = 0; y < grid.Column(); ++y) {
            visit(Vec2i(x, y));
        }
    }
}

} // namespace

Ref<FTUEAnimHandler> PlacementStep::ShowFinger(Ref<SpotlightOverlay> spotlight) {
    _finger.Show(row.finger, spotlight, row.slot->GetObject(), row.side);
    return _finger.AnimHandler();
}

void PlacementStep::FillGrid() const {
    row.text->SetActive(true);
    Grid& grid = _stage.gridManager->MainGrid();
    ForEachCell(grid, [&](Vec2i cell) {
        if (std::ranges::find(row.cells, cell) != row.cells.end()) {
            Instantiate(_stage.gridValidTemplate, _stage.host.GetObject(), _stage.CellCenter(cell));
        } else if (grid.CheckCellIsEmpty(cell.x, cell.y)) {
            // A null item makes the cell count as taken while HasItem stays false, which is how
            // ClearGrid tells a closed cell from one with a fighter.
            grid.FillCell(cell.x, cell.y, nullptr);
        }
    });
}

void PlacementStep::ClearGrid() const {
    Grid& grid = _stage.gridManager->MainGrid();
    ForEachCell(grid, [&](Vec2i cell) {
        if (!grid.HasItem(cell.x, cell.y)) {
            grid.ClearCell(cell.x, cell.y);
        }
    });
    // The text is gone for good, so this belongs after Placed and not after Refused, when the step
    // still needs it.
    row.text->Destroy();
}

void PlacementStep::HandleAnim(int index) {
    if (index == DemoFinger::Pressed) {
        // Each Pressed event plays one demo; Gone returns the finger and restarts its clip for the
        // next round.
        PlayDemo();
    } else if (index == DemoFinger::Gone) {
        _finger.GoHome();
        Tweens::Fade(_finger.Picture()->Get<Image>(), 1, FingerFadeSeconds);
        _finger.Picture()->Get<ClipPlayer>()->Play("Step2StartAnim");
    }
}

void PlacementStep::PlayDemo() {
    const Ref<Object> soldier = _finger.PickUp(row.soldier, _finger.Grip(), row.side == DemoFinger::Side::Left);
    soldier->Get<ClipPlayer>()->Play(fmt::format("Step{}SoldierStartAnim", row.number));
    // The finger moves first in each frame, since it takes the soldier along.
    DemoFinger::Carry(_finger.Finger(), row.fingerTarget).OnComplete(soldier, [this, soldier] {
        _finger.AnimHandler()->PlayAnimEnd();
        DemoFinger::PutDown(soldier, SoldierLandingSeconds);
        soldier->Get<ClipPlayer>()->Play(fmt::format("Step{}SoldierAnim", row.number));
    });
    // The soldier hangs on the finger's grip but has its own goal and duration. In step 5 it takes
    // 2.1 seconds against the finger's 2, so its landing starts just before it arrives.
    DemoFinger::Carry(soldier, row.soldierTarget, row.soldierSeconds);
}

Routine PlacementStep::WaitForDrag() {
    // A flick can lift the block and drop it within one frame.
    while (IsBlockOnCard() && !AreCellsFilled()) {
        // Mana is topped up every frame, so the card stays playable however long the player waits.
        KeepCardAffordable();
        co_await EndOfFrame();
    }
    _stage.BlockTouches(true);
}

Routine PlacementStep::WatchDrop(Ref<SpotlightOverlay> step) {
    step->Close();
    // A card that has been played shows its empty block again, too.
    while (!IsBlockOnCard() || AreCellsFilled()) {
        co_await Seconds(DropCheckSeconds);
        // Filled cells are accepted only if they are still filled after the 0.2 second wait. A
        // block that returns to its card with a cell still empty ends the loop and is refused.
        if (AreCellsFilled()) {
            Finish();
            co_return;
        }
        co_await EndOfFrame();
    }
    Refused.Raise();
}

Routine PlacementStep::ForceDrop(Ref<SpotlightOverlay> step) {
    step->Close();
    while (_stage.puzzleBlockWSContainer->Child(GridManager::DragWitnessChild)->IsActiveInHierarchy()) {
        co_await EndOfFrame();
    }
    if (!AreCellsFilled()) {
        // Only the gaps are filled: with three cells and one fighter already placed, two are
        // spawned.
        FillMissingCells();
    }
    Finish();
}

bool PlacementStep::IsBlockOnCard() const {
    return row.slot->GetObject()->Child(SlotBlockChild)->IsActiveInHierarchy();
}

bool PlacementStep::AreCellsFilled() const {
    const Grid& grid = _stage.gridManager->MainGrid();
    return std::ranges::none_of(row.cells, [&](Vec2i cell) { return grid.CheckCellIsEmpty(cell.x, cell.y); });
}

void PlacementStep::FillMissingCells() const {
    Grid& grid = _stage.gridManager->MainGrid();
    for (const Vec2i cell : row.cells) {
        if (grid.CheckCellIsEmpty(cell.x, cell.y)) {
            grid.FillCell(cell.x, cell.y, _stage.puzzleBlockManager->SpawnCharacterModel(_stage.CellCenter(cell)));
        }
    }
    // The block must be told that it was placed before the grid manager lets go of it.
    _stage.puzzleBlockManager->CurrentPuzzleBlock()->PuzzleBlockPlaced();
    _stage.gridManager->ResetCurrentPuzzleBlock();
}

void PlacementStep::Finish() const {
    // Markers go before Placed is raised, because its handlers start the next step, which may put
    // new markers under the same host.
    for (const Ref<Object>& marker : _stage.host.GetObject()->Children()) {
        marker->Destroy();
    }
    Placed.Raise();
}

} // namespace Tarnwick::Brennova
