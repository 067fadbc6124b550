/*
 * Turns presses on the roster overlay's buttons into a change of screen. The roster first hands
 * over a fighter's status, which is kept as a copy, and the press handlers later pass its id and
 * level on to the screen that they open. The buttons are subscribed while the component is enabled
 * and released when it is disabled.
 */
#include "meta/roster/CharacterNavigationView.h"

#include "core/sound/SoundManager.h"
#include "meta/roster/CharacterDetailView.h"
#include "meta/roster/CharacterSelectionView.h"
#include "meta/roster/RosterView.h"

namespace Tarnwick::Brennova::Main::UI {

void CharacterNavigationView::OnEnable() {
    InfoButton->Clicked.Subscribe(this, &CharacterNavigationView::OnInfoButtonClicked);
    if (UpdButton) {
        // Shares the handler of InfoButton: the two buttons replace each other on screen but lead
        // to the same detail view.
        UpdButton->Clicked.Subscribe(this, &CharacterNavigationView::OnInfoButtonClicked);
    }
    SelectButton->Clicked.Subscribe(this, &CharacterNavigationView::OnSelectButtonClicked);
}

void CharacterNavigationView::OnDisable() {
    for (const Ref<Button>& button : {InfoButton, UpdButton, SelectButton}) {
        // UpdButton is optional, so the list may hold a null reference.
        if (button) {
            button->Clicked.Unsubscribe(this);
        }
    }
}

void CharacterNavigationView::Bind(const CharacterStatus& status) {
    _status = status;
    SelectButton->interactable = !status.IsSelected;
    SelectButton->GetObject()->SetActive(!status.IsSelected);
    NotAvailableIndicator->SetActive(status.IsSelected);
}

void CharacterNavigationView::SetUpdatable(bool value) {
    if (UpdButton) {
        UpdButton->GetObject()->SetActive(value);
    }
    InfoButton->GetObject()->SetActive(!value);
}

void CharacterNavigationView::OnInfoButtonClicked() {
    const auto detail = MenuView<CharacterDetailView>();
    // The level is the one from the last Bind, so the roster has to bind again after an upgrade
    // for this to open at the new level.
    detail->Bind(_status.Id, _status.Level);
    detail->Show(true);
    SoundManager::TryPlay("ButtonClick");
}

void CharacterNavigationView::OnSelectButtonClicked() {
    const auto picker = MenuView<CharacterSelectionView>();
    picker->Bind(_status.Id);
    picker->Show(true);
    // The picker brings the roster back itself when it closes.
    MenuView<RosterView>()->Show(false);
    SoundManager::TryPlay("ButtonClick");
}

void CharacterNavigationView::Describe(Fields& fields) {
    fields("InfoButton", InfoButton)("UpdButton", UpdButton)("SelectButton", SelectButton);
    fields("NotAvailableIndicator", NotAvailableIndicator);
}

} // namespace Tarnwick::Brennova::Main::UI
