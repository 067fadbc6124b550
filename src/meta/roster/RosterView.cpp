/*
 * Fills the roster tab and runs the overlay that opens over a tapped card. Each showing discards
 * the old cards, lists the team, unlocks the fighters whose cards suffice, and only then lists the
 * whole collection. A tap freezes the list, lays the single shared overlay over the card and gives
 * it the focus. Losing that focus to something outside the roster hides the overlay and lets the
 * list scroll again.
 */
#include "meta/roster/RosterView.h"

#include <algorithm>

#include "core/runtime/CoroutineHelper.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/platform/Files.h"
#include "engine/ui/Selection.h"
#include "meta/cards/CharacterProgressView.h"
#include "meta/roster/CharacterNavigationView.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

constexpr float OverlayFocusDelay = 0.1f;
/// In pixels. The selected tab rises a little into the list.
constexpr float OverlayClearance = 28;

} // namespace

void RosterView::OnCreate() {
    // Made a child of the roster itself and not of the scrolled content, so it does not follow the
    // list when that moves.
    SelectedView = Instantiate(SelectedTemplate, GetObject());
    SelectedView->GetObject()->SetName("SelectedView");
    SelectionOf(SelectedView)->onDeselect.Subscribe(this, &RosterView::OnDeselect);
}

void RosterView::OnShow(bool value) {
    if (!value) {
        return;
    }
    for (auto* cards : {&_selectedItems, &_unlockedtems, &_lockedItems}) {
        Stage::SceneObjectExtension::Destroy(*cards);
    }
    for (const CharacterStatus& member : TeamInSlotOrder(*_characterRepo)) {
        _selectedItems.push_back(Create(Selected, member));
    }
    // Iterates by reference, because TryUnlock has to change the repository's own entry for the
    // save to include it. This runs before ListCollection, so a fighter unlocked now is already
    // listed among the unlocked ones.
    for (CharacterStatus& status : _characterRepo->GetCharacterStatuses()) {
        if (!status.IsUnlocked) {
            TryUnlock(status);
        }
    }
    ListCollection();
    HideOverlay();
}

void RosterView::ListCollection() {
    // Sorts a copy: the saved order decides whom TeamInSlotOrder keeps when it is given a limit,
    // so it must not change here.
    std::vector<CharacterStatus> statuses = _characterRepo->GetCharacterStatuses();
    // Team members come first, then higher levels, then ids in ascending order. A member at level
    // 2 gives (false, -2), a reserve at level 5 gives (true, -5) and a locked fighter gives (true,
    // 0), so they are listed in that order.
    std::ranges::sort(statuses, {}, [](const CharacterStatus& status) {
        return status.IsUnlocked ? std::tuple(!status.IsSelected, -status.Level, status.Id)
                                 : std::tuple(true, 0, status.Id);
    });
    for (const CharacterStatus& status : statuses) {
        if (status.IsUnlocked) {
            _unlockedtems.push_back(Create(Unlocked, status));
            SelectionOf(_unlockedtems.back())->onSelect.Subscribe(this, &RosterView::OnSelect);
        } else {
            _lockedItems.push_back(Create(Locked, status));
        }
    }
    CharacterProgressView::TrySetActive(LockedSection, !_lockedItems.empty());
}

Ref<CharacterView> RosterView::Create(Ref<Object> parent, const CharacterStatus& status) {
    return CreateCard(DefaultTemplate, parent, status);
}

void RosterView::TryUnlock(CharacterStatus& status) {
    Wallet::Wallet& wallet = _walletRepo->Entity();
    if (CanUnlock(*_characterRepo, wallet, status.Id)) {
        // A fighter's cards are a wallet currency under the fighter's own id.
        wallet.Spend(status.Id, _characterRepo->GetCharacterUpgradeCost(status.Id).CostAt(0).CardCost);
        status.IsUnlocked = true;
        const Files::Together oneSave;
        _walletRepo->Save();
        _characterRepo->Save();
    }
}

void RosterView::OnSelect(Ref<CharacterView> view) {
    Scroll->SetEnabled(false);
    // Hidden first, so that it pops up anew when it moves on from another card.
    SelectedView->Show(false);
    SelectedView->Show(true);

    const CharacterStatus& status = _characterRepo->GetCharacterStatus(view->Id());
    BindFace(SelectedView, status);
    if (const auto navigation = SelectedView->GetObject()->Get<CharacterNavigationView>()) {
        navigation->Bind(status);
        navigation->SetUpdatable(HasCardsToUpgrade(status));
    }
    // The overlay has to be in place before ScrollOverlayIntoView, which measures its bounds.
    SelectedView->GetObject()->SetPosition(view->GetObject()->Position());
    ScrollOverlayIntoView();

    // OnDeselect listens to the overlay's own selection, so the overlay must hold the focus before
    // losing it can close it.
    CoroutineHelper::Instance()->PlayRoutine(this, OverlayFocusDelay, [this] { SelectionOf(SelectedView)->Select(); });
}

// The list cannot be dragged under the overlay, so a card at its edge would leave the buttons out of reach.
void RosterView::ScrollOverlayIntoView() {
    const Ref<Object> overlay = SelectedView->GetObject();
    const Rect window = Scroll->GetObject()->WorldRect();
    const Rect bounds = overlay->WorldRect();
    // With a window from 100 to 900 and an overlay from 90 to 390, this is 100 + 28 - 90 = 38, and
    // both objects move up by 38. An overlay from 650 to 950 gives tooHigh = 50 instead, and both
    // move down by 50.
    const float tooLow = std::max(window.min.y + OverlayClearance - bounds.min.y, 0.0f);
    const float tooHigh = std::max(bounds.max.y - window.max.y, 0.0f);
    // The overlay is not part of the content, so both get the same shift to keep it lying on its
    // card.
    for (const Ref<Object>& moved : {overlay, Scroll->content}) {
        moved->SetPosition(moved->Position() + Vec2(0, tooLow - tooHigh));
    }
}

void RosterView::OnDeselect(Ref<CharacterView> view) {
    // Waits a frame so that the new focus is known. If it is inside the roster, such as on another
    // card or an overlay button, the overlay stays; no focus at all counts as outside.
    CoroutineHelper::Instance()->PlayRoutine(this, NextFrame(), [this, view] {
        // Once the focus is outside the roster, on its own tab say, nothing else would close the overlay.
        const Ref<Object> focus = Selection::Current();
        if (view && !(focus && focus->IsWithin(*GetObject()))) {
            HideOverlay();
        }
    });
}

void RosterView::HideOverlay() {
    SelectedView->Show(false);
    // Undoes the lock that OnSelect put on the list.
    Scroll->SetEnabled(true);
}

void RosterView::Describe(Fields& fields) {
    CardScreen::Describe(fields);
    fields("Selected", Selected)("Unlocked", Unlocked)("Locked", Locked)("LockedSection", LockedSection);
    fields("Scroll", Scroll)("DefaultTemplate", DefaultTemplate)("SelectedTemplate", SelectedTemplate);
}

} // namespace Tarnwick::Brennova::Main::UI
