/*
 * Turns clicks on the commander tab's buttons into OnTap events. A bind clears OnTap, so the owner
 * subscribes after binding and does so again after the next bind.
 */
#include "meta/commanders/CommanderButtons.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Main::UI {

void CommanderNavButtons::Bind(Ref<CommanderViewModel> previous, Ref<CommanderViewModel> next) {
    OnTap.Clear();
    SetUp(false, prevButton, previous);
    SetUp(true, nextButton, next);
}

void CommanderNavButtons::SetUp(bool isNext, Ref<Button> button, Ref<CommanderViewModel> viewModel) {
    button->GetObject()->SetActive(static_cast<bool>(viewModel));
    button->Clicked.Clear();
    // One listener for both, since the tap binds the buttons anew, which would take a second one off unheard.
    button->Clicked.Subscribe(this, [this, isNext] {
        OnTap.Raise(isNext);
        SoundManager::TryPlay("ButtonClick");
    });
}

void CommanderActionButton::Offer(bool isAvailable) {
    OnTap.Clear();
    button->GetObject()->SetActive(isAvailable);
    standIn->SetActive(!isAvailable);
    if (isAvailable) {
        // Drops the listener of an earlier bind, which would otherwise raise OnTap a second time
        // for one click.
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, [this] {
            SoundManager::TryPlay("ButtonClick");
            OnTap.Raise();
        });
    }
}

void CommanderUnlockButton::Bind(int shardCost, bool isUnlockAvailable) {
    Offer(isUnlockAvailable);
    for (const Ref<Label>& text : costTexts) {
        text->SetText(std::to_string(shardCost));
    }
}

} // namespace Tarnwick::Brennova::Main::UI
