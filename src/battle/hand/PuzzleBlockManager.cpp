/*
 * Runs the player's hand: it gathers the selected characters, builds a deck from their models,
 * deals cards into the slots and charges mana for those placed. A pressed slot becomes the current
 * block if its card can be paid for, and its shape is passed on through CurrentPuzzleBlockChanged.
 * The calls that hide, turn, show or spawn then act on that current block. A placement comes back
 * through the slot's BlockPlaced, and using up the last slot deals a new hand. Changes of mana
 * arrive in ManaCheck, which greys or restores the slots.
 */
#include "battle/hand/PuzzleBlockManager.h"

#include <algorithm>

#include "battle/stage/GameManager.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova {

void PuzzleBlockManager::Describe(Fields& fields) {
    fields("_refreshCharacterCardManaCost", _refreshCharacterCardManaCost)("_characterRepo", _characterRepo);
    fields("_gameManager", _gameManager)("_puzzleBlockList", _puzzleBlockList)("_tileTemplate", _tileTemplate);
    fields("_characterContainer", _characterContainer)("rangeTypeSpritePairs", _rangeTypeSpritePairs);
    fields("_roguelikeConsistenData", _roguelikeConsistenData);
}

void PuzzleBlockManager::OnCreate() {
    AnalyticsEventManager::AddData("CharacterContainer", _characterContainer);
    AnalyticsEventManager::AddData("RefreshButtonUsed", 0);
    _mana = &_gameManager->GetMana();
    _mana->ValueChanged.Subscribe(this, &PuzzleBlockManager::ManaCheck);

    GatherTeam();
    // Needs the gathered models. If no character is selected, the deck is empty and the first draw
    // from it throws.
    _deck = Deck(_characterModelList);

    const float sizeCell = _tileTemplate.Prototype()->Size().x;
    for (const auto& slot : _puzzleBlockList) {
        slot->PuzzleBlockController()->InitShape(_tileTemplate, sizeCell);
        slot->PuzzleBlockController()->BlockSelected.Subscribe(this, &PuzzleBlockManager::GetCurrentBlockController);
        slot->BlockPlaced.Subscribe(this, &PuzzleBlockManager::BlockPlaced);
    }
}

void PuzzleBlockManager::OnDisable() {
    if (_mana) {
        _mana->ValueChanged.Unsubscribe(this);
    }
    for (const auto& slot : _puzzleBlockList) {
        if (slot) {
            slot->PuzzleBlockController()->BlockSelected.Unsubscribe(this);
            slot->BlockPlaced.Unsubscribe(this);
        }
    }
}

void PuzzleBlockManager::GatherTeam() {
    for (const CharacterStatus& status : _characterRepo->GetCharacterStatuses()) {
        if (status.IsSelected) {
            const auto model = _characterRepo->GetCharacterModel(status.Id, status.Level);
            _characterModelList.push_back(model);
            _roguelikeConsistenData->Init(status.Id, model);
            // The size is read after the push, so the first selected character is reported as
            // CharacterSlot1.
            AnalyticsEventManager::AddData(fmt::format("CharacterSlot{}", _characterModelList.size()), model);
        }
    }
}

// Gives null for a type that is not in the team. SpawnCharacterModel can use the result unchecked
// because the deck's cards are made from these same models.
Ref<CharacterModel> PuzzleBlockManager::ModelOf(const std::string& type) const {
    const auto found = std::ranges::find(_characterModelList, type, &CharacterModel::CharacterType);
    return found == _characterModelList.end() ? nullptr : found->get();
}

Sprite PuzzleBlockManager::GetCharacterSpriteByType(const std::string& type) const {
    const Ref<CharacterModel> model = ModelOf(type);
    return model ? model->Sprite : Sprite();
}

PuzzleBlockManager::Slots PuzzleBlockManager::PlayableSlots() const {
    // A copy, so that the filtering leaves the hand itself as it is. The slots keep their order.
    Slots slots = _puzzleBlockList;
    std::erase_if(
        slots, [&](const auto& slot) { return slot->IsUsed || !_mana->IsManaEnough(slot->CharacterCard().ManaCost); });
    return slots;
}

std::vector<CharacterCard> PuzzleBlockManager::GetCurrentCharacterCardList() const {
    std::vector<CharacterCard> cards;
    for (const auto& slot : PlayableSlots()) {
        cards.push_back(slot->CharacterCard());
    }
    return cards;
}

void PuzzleBlockManager::RefreshCharacterCards(float refreshManaCost, bool isAutomatic) {
    if (!_mana->IsManaEnough(refreshManaCost)) {
        return;
    }
    const OrderedMap tiles(_rangeTypeSpritePairs);
    for (const auto& slot : _puzzleBlockList) {
        const CharacterCard card = _deck.GetTopCard();
        slot->Deal(card, GetCharacterSpriteByType(card.CharacterType), tiles.At(card.AttackRangeType));
    }
    // Spent after the deal, so that a ManaCheck set off by it judges the new cards, whose slots
    // Deal has just reset to not greyed.
    _mana->SpendMana(refreshManaCost);
    RefreshButtonIsActived.Raise(_mana->CurrentMana());
    if (!isAutomatic) {
        // Counted up before it is reported: the first refresh that is not automatic gives 1.
        AnalyticsEventManager::AddData("RefreshButtonUsed", ++_refreshButtonUsed);
    }
    PuzzleBlockHintChanged.Raise();
}

void PuzzleBlockManager::ManaCheck(float currentMana) {
    for (const auto& slot : _puzzleBlockList) {
        const bool isTooDear = !_mana->IsManaEnough(slot->CharacterCard().ManaCost);
        // When both flags agree, the slot already looks right and its view is left alone. If a
        // card costs 4 and the mana goes from 3 to 5, the slot is still marked empty but no longer
        // too dear, so it is reset. Used slots wait for the next deal.
        if (slot->IsUsed || slot->IsEmpty() == isTooDear) {
            continue;
        }
        if (isTooDear) {
            slot->PuzzleBlockNotEnoughMana();
        } else {
            slot->PuzzleBlockReset();
        }
    }
    RefreshButtonIsActived.Raise(currentMana);
}

void PuzzleBlockManager::GetCurrentBlockController(Ref<PuzzleBlockControllerUI> slot) {
    // Checked at the press, so a card that is too dear can be neither dragged nor turned. The
    // former current block then stays current.
    if (_mana->IsManaEnough(slot->CharacterCard().ManaCost)) {
        _currentPuzzleBlock = slot;
        CurrentPuzzleBlockChanged.Raise(slot->CharacterCard().BlockLayout->UnitPositions);
    }
}

void PuzzleBlockManager::HideCurrentBlock() {
    _currentPuzzleBlock->HideBlocks();
    SoundManager::TryPlay("Pick-up");
    PuzzleBlockHintChanged.Raise();
}

void PuzzleBlockManager::ShowCurrentBlock() {
    // A wave can be started before any card has been touched.
    if (_currentPuzzleBlock) {
        _currentPuzzleBlock->ShowBlocks();
    }
}

void PuzzleBlockManager::CancelPlacement() {
    SoundManager::TryPlay("Cancel");
}

void PuzzleBlockManager::RotateCurrentBlock() {
    _currentPuzzleBlock->RotateBlocks();
    SoundManager::TryPlay("RotateUnits");
    PuzzleBlockHintChanged.Raise();
}

// Called once for each covered cell, before the card is paid for: a block of four cells makes four
// fighters for a single mana cost.
Ref<ICombatAgent> PuzzleBlockManager::SpawnCharacterModel(Vec2 position) {
    PuzzleBlockHintChanged.Raise();
    CharacterModel& model = *ModelOf(_currentPuzzleBlock->CharacterCard().CharacterType);
    const auto fighter = _characterRepo->CreateCharacterObject(model, position, _characterContainer);
    // Brings over the modifiers that the team's model holds at this moment; those it gains later
    // reach only fighters spawned after that.
    AddModifierToSpawnedModel(model, fighter->GetCharacterModel());
    return fighter;
}

void PuzzleBlockManager::AddModifierToSpawnedModel(CharacterModel& baseModel, CharacterModel& newModel) {
    // Member pointers let one loop body serve all three kinds of modifier. Another kind would have
    // to be added to this list to reach spawned fighters.
    for (const auto modifier : {&ICombatAgentModel::GetDamageModifier, &ICombatAgentModel::GetAttackSpeedModifier,
                                &ICombatAgentModel::GetRangeModifier}) {
        for (const auto& [key, percentage] : (baseModel.*modifier)().ModifierList()) {
            (newModel.*modifier)().AddModifier(key, percentage);
        }
    }
    // One refresh is enough once all the lists have been copied.
    newModel.RefreshModifiedStat();
}

void PuzzleBlockManager::BlockPlaced(const CharacterCard& card) {
    // The slot has already marked itself used, so a ManaCheck set off here passes over it.
    _mana->SpendMana(card.ManaCost);
    // After the last free slot is used, the new hand is dealt inside this call, before the slot's
    // own PuzzleBlockPlaced returns.
    if (CheckAllBlocksAvailability()) {
        ReleaseUsedCards();
    }
    SoundManager::TryPlay("Drop");
    AnalyticsEventManager::Log_block_placed(card);
}

bool PuzzleBlockManager::CheckAllBlocksAvailability() const {
    return std::ranges::all_of(_puzzleBlockList, [](const auto& slot) { return slot->IsUsed; });
}

void PuzzleBlockManager::ReleaseUsedCards() {
    for (const auto& slot : _puzzleBlockList) {
        slot->IsUsed = false;
    }
    // Costs nothing and is marked automatic, which keeps it out of the RefreshButtonUsed count.
    RefreshCharacterCards(0, true);
}

// The index counts playable cards from the cheapest: with costs 5, 2 and 3, index 0 hints at the
// card for 2. Equal costs keep the slots' order, and at() throws if fewer cards are playable than
// the index needs.
void PuzzleBlockManager::ShowHintOnBlock(int characterIndex) {
    Slots slots = PlayableSlots();
    std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->CharacterCard().ManaCost; });
    slots.at(characterIndex)->SetHint(true);
}

void PuzzleBlockManager::HintReset() {
    // Covers the whole hand, because the hinted slot may have stopped being playable since the
    // hint was shown.
    for (const auto& slot : _puzzleBlockList) {
        slot->SetHint(false);
    }
}

} // namespace Tarnwick::Brennova
