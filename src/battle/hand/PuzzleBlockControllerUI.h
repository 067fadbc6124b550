#pragma once

#include "battle/blocks/PuzzleBlockController.h"
#include "battle/hand/CharacterCard.h"
#include "battle/hand/PuzzleBlockView.h"
#include "engine/ui/Handlers.h"

namespace Tarnwick::Brennova {

/// One of the hand's three slots: ready, greyed while the mana falls short of its card, or used until the next deal.
class PuzzleBlockControllerUI final : public Component, public IPointerDownHandler {
public:
    Event<Brennova::CharacterCard> BlockPlaced;
    bool IsUsed = false;

    /// Greyed for want of mana.
    bool IsEmpty() const { return _isEmpty; }
    const Brennova::CharacterCard& CharacterCard() const { return _characterCard; }
    Ref<Brennova::PuzzleBlockController> PuzzleBlockController() const { return _puzzleBlockController; }

    /// Makes the slot ready, with this card in it.
    void Deal(const Brennova::CharacterCard& card, Sprite portrait, Sprite tile);
    void SetCharacterCard(const Brennova::CharacterCard& card, Sprite sprite);
    void SetBlockSprites(Sprite sprite);

    void OnPointerDown(const PointerEvent& event) override;
    void RotateBlocks();
    void PuzzleBlockPlaced();

    void SetHint(bool isActive);
    void HideBlocks() { _puzzleBlockController->BlockContainer()->SetActive(false); }
    void ShowBlocks() { _puzzleBlockController->BlockContainer()->SetActive(true); }
    void PuzzleBlockNotEnoughMana();
    void PuzzleBlockReset();

    void Describe(Fields& fields) override;

private:
    void FitBlock();

    Ref<Brennova::PuzzleBlockController> _puzzleBlockController;
    Ref<PuzzleBlockView> _puzzleBlockView;
    Ref<Object> _hintLayer;
    bool _isEmpty = false;
    Brennova::CharacterCard _characterCard;
};

} // namespace Tarnwick::Brennova
