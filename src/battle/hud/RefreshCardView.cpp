/*
 * Offers a new hand at the usual price or, once per enabling while the supplies are active, for
 * free. The price label and the click handler are changed together in Offer, and ManaCheck sets
 * whether the button can be pressed. The last mana seen is kept, so that a change of offer can be
 * judged without waiting for the mana to change.
 */
#include "battle/hud/RefreshCardView.h"

#include "battle/hand/PuzzleBlockManager.h"
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Stage::UI {

void RefreshCardView::Bind(Ref<PuzzleBlockManager> puzzleBlockManager) {
    _hand = puzzleBlockManager;
    _cost = _hand->RefreshCharacterCardManaCost();
    _animation = GetObject()->Get<ClipPlayer>();
    _hand->RefreshButtonIsActived.Subscribe(this, &RefreshCardView::ManaCheck);
    Offer(_cost, &RefreshCardView::RefreshForMana);
}

void RefreshCardView::OnEnable() {
    if (_isEfficientSuppliesActive) {
        Offer(0, &RefreshCardView::RefreshForFree);
        // Cleared before the check, which then finds the refresh free and lets the button be
        // pressed whatever the mana.
        _isEfficientSuppliesUsed = false;
        ManaCheck(_lastManaCheck);
    }
}

void RefreshCardView::ManaCheck(float currentMana) {
    const bool isFree = _isEfficientSuppliesActive && !_isEfficientSuppliesUsed;
    const bool canRefresh = isFree || currentMana >= _cost;
    _refreshButton->interactable = canRefresh;
    _animation->Play(canRefresh ? "RefreshButton_Reset" : "RefreshButton_NotEnoughMana");
    _lastManaCheck = currentMana;
}

void RefreshCardView::Offer(float cost, void (RefreshCardView::*refresh)()) {
    _costText->text = fmt::format("{}", cost);
    // The old handler has to go, or one click would run both the paid and the free refresh.
    _refreshButton->Clicked.Clear();
    _refreshButton->Clicked.Subscribe(this, refresh);
}

void RefreshCardView::RefreshForMana() {
    _hand->RefreshCharacterCards(_cost, false);
    SoundManager::TryPlay("Shuffle");
}

void RefreshCardView::RefreshForFree() {
    SoundManager::TryPlay("Shuffle");
    _hand->RefreshCharacterCards(0, false);
    UseEfficientSupplies();
}

void RefreshCardView::UseEfficientSupplies() {
    Offer(_cost, &RefreshCardView::RefreshForMana);
    _isEfficientSuppliesUsed = true;
    // The price counts again from here: with 3 mana and a cost of 5, the button that was just free
    // is switched off.
    ManaCheck(_lastManaCheck);
}

} // namespace Tarnwick::Brennova::Stage::UI
