/*
 * Waits while the player prepares, then marks a place for a card or points at the fight button.
 * Entering the prepare phase starts the wait, and the hand's hint event starts it anew; any other
 * phase clears the hint. Each start goes through ResetHint, so there is one wait at a time and the
 * old markers are destroyed before new ones are made.
 */
#include "battle/hints/PuzzleBlockHintManager.h"

#include <algorithm>
#include <ranges>

#include "battle/phases/Phases.h"
#include "core/runtime/TimeScale.h"

namespace Tarnwick::Brennova {

void PuzzleBlockHintManager::Describe(Fields& fields) {
    fields("hintDelay", _hintDelay)("_gameManager", _gameManager)("_gridManager", _gridManager);
    fields("_puzzleManager", _puzzleManager)("markerTemplate", _markerTemplate)("buttonHint", _buttonHint);
}

void PuzzleBlockHintManager::OnStart() {
    if (const Ref<Object> button = FindInScene("FightButton", Hidden::Include)) {
        _fightButtonAnimator = button->Get<Animator>();
    }
    // Made before the subscriptions, since their handlers lead to GetHint, which needs it.
    _hint.emplace(_gridManager->MainGrid());
    _gameManager->CurrentLevel()->StateChanged.Subscribe(this, &PuzzleBlockHintManager::StateControl);
    _puzzleManager->PuzzleBlockHintChanged.Subscribe(this, &PuzzleBlockHintManager::StartHintCounter);
}

void PuzzleBlockHintManager::OnDisable() {
    if (_gameManager && _gameManager->CurrentLevel()) {
        _gameManager->CurrentLevel()->StateChanged.Unsubscribe(this);
    }
    if (_puzzleManager) {
        _puzzleManager->PuzzleBlockHintChanged.Unsubscribe(this);
    }
}

void PuzzleBlockHintManager::StateControl(const Stage::Level::Phase& phase) {
    if (dynamic_cast<const Stage::State::PrepareState*>(&phase)) {
        StartHintCounter();
    } else {
        ResetHint();
    }
}

void PuzzleBlockHintManager::StartHintCounter() {
    ResetHint();
    StartRoutine(StartHint());
}

void PuzzleBlockHintManager::ResetHint() {
    // The wait is the one routine that this component starts, so stopping them all ends just that.
    StopAllRoutines();
    _puzzleManager->HintReset();
    const auto markers = GetObject()->Children();
    for (const Ref<Object>& marker : markers | std::views::reverse) {
        marker->Destroy();
    }
    PointAtFightButton(false);
}

Routine PuzzleBlockHintManager::StartHint() {
    // The delay is multiplied by the game speed to last as long in real time: 5 seconds at double
    // speed become 10 game seconds. The scale is read once, before the wait, so a later change of
    // speed does not alter it.
    co_await Seconds(_hintDelay * TimeScale::Scale());
    GetHint();
}

void PuzzleBlockHintManager::GetHint() {
    if (_gameManager->GetMana().CurrentMana() != 0) {
        std::vector<CharacterCard> cards = _puzzleManager->GetCurrentCharacterCardList();
        // The position in this list is what ShowHintOnBlock receives, so the order must match its
        // count of playable slots, cheapest first. The stable sort keeps cards of equal cost in
        // the order of the hand.
        std::ranges::stable_sort(cards, {}, [](const CharacterCard& card) { return card.BlockLayout->ManaCost; });
        const std::vector<int> enemyColumns = _gameManager->GetEnemyColumnList();
        for (int i = 0; i < std::ssize(cards); ++i) {
            if (const auto cells = _hint.value().GetHint(cards[i].BlockLayout->UnitPositions, enemyColumns);
                !cells.empty()) {
                SuggestGrid(cells, i);
                return;
            }
        }
    }
    // Reached with no mana, with no card that the mana covers, or when none of those cards fits on
    // the board.
    SuggestCombatButton();
}

void PuzzleBlockHintManager::SuggestGrid(const PuzzleBlockHint::Cells& cells, int characterIndex) {
    for (const Vec2i cell : cells) {
        Instantiate(_markerTemplate, GetObject(), _gridManager->MainGrid().GetCellCenterPosition(cell.x, cell.y));
    }
    _puzzleManager->ShowHintOnBlock(characterIndex);
}

void PuzzleBlockHintManager::PointAtFightButton(bool isPointing) {
    if (_fightButtonAnimator) {
        _fightButtonAnimator->SetTrigger(isPointing ? "Hint" : "Reset");
    }
    if (_buttonHint) {
        _buttonHint->SetActive(isPointing);
    }
}

} // namespace Tarnwick::Brennova
