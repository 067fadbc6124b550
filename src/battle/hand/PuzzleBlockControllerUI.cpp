/*
 * Runs one card slot of the hand. Deal clears the old state and builds the new card's block, a
 * press offers the slot through BlockSelected, and a placement marks it used and reports the card
 * through BlockPlaced. The slot does not look at mana itself; it is told when to grey and when to
 * recover.
 */
#include "battle/hand/PuzzleBlockControllerUI.h"

#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova {

void PuzzleBlockControllerUI::Describe(Fields& fields) {
    fields("_puzzleBlockController", _puzzleBlockController)("_puzzleBlockView", _puzzleBlockView);
    fields("hintLayer", _hintLayer);
}

void PuzzleBlockControllerUI::Deal(const Brennova::CharacterCard& card, Sprite portrait, Sprite tile) {
    PuzzleBlockReset();
    IsUsed = false;
    _puzzleBlockController->ResetBlocks();
    // Has to come before FitBlock and SetBlockSprites, which work on the shape and the tiles made
    // here.
    _puzzleBlockController->CreateShape(card.BlockLayout->UnitPositions);
    FitBlock();
    SetCharacterCard(card, portrait);
    SetBlockSprites(tile);
}

// By its longer side, so that it fits in all four turns.
void PuzzleBlockControllerUI::FitBlock() {
    const PuzzleBlock& block = _puzzleBlockController->PuzzleBlock();
    const Ref<Object> container = _puzzleBlockController->BlockContainer();
    const Vec2 needed = Vec2(ShapeBounds(block.GetShape()).count) * block.BlockSize();
    const Vec2 room = container->Size();
    // A shape of 3 by 2 tiles of size 100 needs 300 by 200; in a container of 240 by 260 the scale
    // is 240 / 300 = 0.8. The cap of 1 keeps small shapes from being enlarged.
    container->SetLocalScale(Vec2(std::min(1.0f, std::min(room.x, room.y) / std::max(needed.x, needed.y))));
}

void PuzzleBlockControllerUI::SetCharacterCard(const Brennova::CharacterCard& card, Sprite sprite) {
    _characterCard = card;
    _puzzleBlockView->UpdatePuzzleBlockView(card.ManaCost, sprite);
}

void PuzzleBlockControllerUI::SetBlockSprites(Sprite sprite) {
    for (const Ref<Object>& tile : _puzzleBlockController->GetGetTransformList()) {
        tile->GetBelow<Image>()->sprite = sprite;
    }
}

void PuzzleBlockControllerUI::OnPointerDown(const PointerEvent& /*event*/) {
    // A greyed slot still raises the event; the manager then turns it down for want of mana.
    if (!IsUsed) {
        _puzzleBlockController->BlockSelected.Raise(this);
    }
}

void PuzzleBlockControllerUI::RotateBlocks() {
    _puzzleBlockController->Rotate();
    // The layout is shared with the deck's copy of the card, so this write turns that one too.
    _characterCard.BlockLayout->UnitPositions = _puzzleBlockController->GetShape();
    AnalyticsEventManager::RotateBlock(_characterCard);
}

void PuzzleBlockControllerUI::PuzzleBlockPlaced() {
    IsUsed = true;
    _puzzleBlockController->ResetBlocks();
    ShowBlocks();
    _puzzleBlockView->BlockPlaced();
    // Raised last, because the handler may deal a new card into this very slot, and later changes
    // here would spoil it.
    BlockPlaced.Raise(_characterCard);
}

void PuzzleBlockControllerUI::SetHint(bool isActive) {
    // Switching off a hint that is not shown is skipped, so the view is not told needlessly.
    if (isActive || _hintLayer->IsActiveSelf()) {
        _hintLayer->SetActive(isActive);
        _puzzleBlockView->BlockHint(isActive);
    }
}

void PuzzleBlockControllerUI::PuzzleBlockNotEnoughMana() {
    _puzzleBlockView->NotEnoughMana();
    _isEmpty = true;
}

void PuzzleBlockControllerUI::PuzzleBlockReset() {
    if (_puzzleBlockView) {
        _puzzleBlockView->BlockReset();
    }
    _isEmpty = false;
}

} // namespace Tarnwick::Brennova
