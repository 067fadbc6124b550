#pragma once

#include "tutorial/battle/DemoFinger.h"
#include "tutorial/battle/TutorialStage.h"

namespace Tarnwick::Brennova {

/// Has the player drag one card of the hand onto given cells, while a finger shows how.
class PlacementStep {
public:
    /// What sets one placement apart from the others.
    struct Row {
        /// The step's number, which also names the demo soldier's clips.
        int number = 0;
        /// Where on the card the finger starts. From the left, the demo soldier is mirrored.
        DemoFinger::Side side = DemoFinger::Side::Right;
        float soldierSeconds = DemoFinger::DragSeconds;

        Ref<Object> focus = nullptr;
        Template<> finger = {};
        Ref<PuzzleBlockControllerUI> slot = nullptr;
        Ref<Object> text = nullptr;
        Template<> soldier = {};
        Ref<Object> fingerTarget = nullptr;
        Ref<Object> soldierTarget = nullptr;
        BlockShape cells = {};
    };

    PlacementStep(TutorialStage& stage, Row data) : row(std::move(data)), _stage(stage) {}

    Row row;
    /// The block is back on its card.
    Event<> Refused;
    /// Every cell holds a fighter.
    Event<> Placed;

    /// Returns what relays the events of its clips, which are for HandleAnim.
    Ref<FTUEAnimHandler> ShowFinger(Ref<SpotlightOverlay> spotlight);
    /// Shows the text, marks the step's cells, and closes all others.
    void FillGrid() const;
    /// Opens the board again, and takes the text away.
    void ClearGrid() const;
    void HandleAnim(int index);
    void KeepCardAffordable() const { _stage.EnsureMana(row.slot->CharacterCard().ManaCost); }

    Routine WaitForDrag();
    /// Raises Refused or Placed.
    Routine WatchDrop(Ref<SpotlightOverlay> step);
    /// Puts the fighters on their cells wherever the block is let go, and raises Placed.
    Routine ForceDrop(Ref<SpotlightOverlay> step);

private:
    void PlayDemo();
    bool IsBlockOnCard() const;
    bool AreCellsFilled() const;
    void FillMissingCells() const;
    void Finish() const;

    TutorialStage& _stage;
    DemoFinger _finger;
};

} // namespace Tarnwick::Brennova
