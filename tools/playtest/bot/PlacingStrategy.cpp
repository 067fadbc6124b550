/*
 * Finds the positions in which a card in hand fits the board, in each rotation that the board
 * allows, and carries one out as taps that turn the block and a drag that drops it. IsInCharge and
 * Move both search afresh, so the choice rests on the scene as it stands. A refresh comes into
 * question only when no play exists.
 */
#include "playtest/bot/PlacingStrategy.h"

#include <algorithm>

#include "battle/hints/PuzzleBlockHintManager.h"
#include "battle/hud/RefreshCardView.h"
#include "battle/phases/Phases.h"
#include "engine/graphics/Camera.h"
#include "playtest/Sight.h"
#include "playtest/bot/BoardJudge.h"

namespace Tarnwick::Brennova {

namespace {

/// One legal way to play a card.
struct Play {
    Ref<PuzzleBlockControllerUI> slot;
    int turns;
    BlockShape cells;
};

std::vector<Play> LegalPlays() {
    const auto board = FindInScene<GridManager>();
    const Grid& grid = board->MainGrid();
    const PuzzleBlockHint search(grid);
    std::vector<Play> plays;
    for (const auto& slot : FindInScene<PuzzleBlockManager>()->PlayableSlots()) {
        if (!Sight::IsTappable(slot->GetObject())) {
            continue;
        }
        BlockShape shape = slot->CharacterCard().BlockLayout->UnitPositions;
        // The shape turns after each pass, so turns is also the number of taps that bring the
        // slot's block to this shape.
        for (int turns = 0; turns < (board->isRotateAllowed ? 4 : 1); ++turns, shape = TurnedClockwise(shape)) {
            for (int i = 0; i < grid.Row() * grid.Column(); ++i) {
                // Shifts the shape so that its first cell lands on cell i. With Row() at 6, i = 8
                // is cell (2, 1), and a first cell of (1, 0) makes the shift (1, 1).
                const Vec2i at = Vec2i(i % grid.Row(), i / grid.Row()) - shape.front();
                if (BlockShape cells = search.FindPosition(shape, at.x, at.y); !cells.empty()) {
                    plays.push_back({slot, turns, std::move(cells)});
                }
            }
        }
    }
    return plays;
}

/// The refresh button, when what is left after pressing it would still buy a small card.
Ref<Object> WorthwhileRefresh() {
    constexpr float SmallCardCost = 3;
    const auto view = FindInScene<Stage::UI::RefreshCardView>();
    const float price = FindInScene<PuzzleBlockManager>()->RefreshCharacterCardManaCost();
    const bool leavesEnough = FindInScene<Stage::GameManager>()->GetMana().IsManaEnough(price + SmallCardCost);
    // The shape asked about is a single cell, so one free cell counts as room.
    const bool hasRoom = !PuzzleBlockHint(FindInScene<GridManager>()->MainGrid()).GetByAllGrid({{0, 0}}).empty();
    return view && leavesEnough && hasRoom && Sight::IsTappable(view->GetObject()) ? view->GetObject() : nullptr;
}

// Takes the play by value, because this coroutine outlives the vector in Move from which the play
// was chosen.
Routine Make(Play play) {
    constexpr float TurnSeconds = 0.15f;
    for (int i = 0; i < play.turns; ++i) {
        co_await Gestures::Tap(play.slot->GetObject());
        co_await RealSeconds(TurnSeconds);
    }
    co_await Gestures::Drag(Sight::CenterOf(play.slot->GetObject()), TouchToCover(play.cells));
}

} // namespace

Vec2 TouchToCover(const BlockShape& cells) {
    const auto board = FindInScene<GridManager>();
    const ShapeBounds bounds(cells);
    const Vec2 corner = board->MainGrid().GetWorldPosition(bounds.lowest.x, bounds.lowest.y);
    // Two by three cells of size 1 have their middle at (1, 1.5) from the corner.
    const Vec2 middle = corner + Vec2(bounds.count) * (board->MainGrid().CellSize() / 2);
    return Camera::Main()->WorldToScreen(middle - board->FingerOffset());
}

bool PlacingStrategy::IsInCharge() const {
    const auto battle = FindInScene<Stage::GameManager>();
    if (Style() == PlayStyle::OnlyStart || !battle || !battle->CurrentLevel()->IsIn<Stage::State::PrepareState>()) {
        return false;
    }
    return !LegalPlays().empty() || (Style() == PlayStyle::Sensible && WorthwhileRefresh());
}

Routine PlacingStrategy::Move() {
    const std::vector<Play> plays = LegalPlays();
    if (plays.empty()) {
        // Relies on IsInCharge having just held: without plays, that leaves only a refresh worth
        // pressing.
        return Gestures::Tap(WorthwhileRefresh());
    }
    if (Style() == PlayStyle::Careless) {
        return Make(plays[Dice().Range(0, static_cast<int>(plays.size()))]);
    }
    const BoardJudge judge;
    return Make(std::ranges::max(plays, {}, [&](const Play& play) {
        // Settles near ties: of two plays with equal gain per mana the one with fewer turns wins,
        // as three turns cost just 0.0003.
        constexpr float PerTurn = 0.0001f;
        const CharacterCard& card = play.slot->CharacterCard();
        return judge.Gain(card.CharacterType, play.cells) / card.ManaCost - PerTurn * static_cast<float>(play.turns);
    }));
}

} // namespace Tarnwick::Brennova
