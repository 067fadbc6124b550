/*
 * Swaps the start and reset buttons for the mana bar as the view is shown or hidden. Hiding it
 * also resets the block that the grid manager holds, if the scene has such a manager.
 */
#include "battle/hud/PrepareView.h"

#include "battle/hand/GridManager.h"
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Stage::UI {

void PrepareView::Describe(Fields& fields) {
    fields("_startButton", _startButton)("_resetButton", _resetButton)("_manaBar", _manaBar);
}

void PrepareView::Bind(Owner owner, std::function<void()> start) {
    // Clearing keeps an earlier start action from running beside the new one. It drops the sound
    // as well, which is why that is subscribed again below; with an empty start, the sound is all
    // that a click does.
    _startButton->Clicked.Clear();
    if (start) {
        _startButton->Clicked.Subscribe(owner, std::move(start));
    }
    _startButton->Clicked.Subscribe(this, [] { SoundManager::TryPlay("WaveStart"); });
}

void PrepareView::PrepareEndUpdates(bool value) {
    _startButton->GetObject()->SetActive(value);
    _resetButton->GetObject()->SetActive(value);
    _manaBar->SetActive(!value);
}

void PrepareView::OnShow(bool value) {
    PrepareEndUpdates(value);
    if (value) {
        return;
    }
    if (const auto gridManager = FindInScene<GridManager>()) {
        gridManager->ResetCurrentPuzzleBlock();
    }
}

} // namespace Tarnwick::Brennova::Stage::UI
