#include "playtest/bot/PlacingStrategy.h"

#include <algorithm>

#include "battle/hints/PuzzleBlockHintManager.h"
#include "battle/hud/RefreshCardView.h"
#include "battle/phases/Phases.h"
#include "engine/graphics/Camera.h"
#include "playtest/Sight.h"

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
        for (int turns = 0; turns < (board->isRotateAllowed ? 4 : 1); ++turns, shape = TurnedClockwise(shape)) {
            for (int i = 0; i < grid.Row() * grid.Column(); ++i) {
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
    constexpr float SmallCardCost = 2;
    const auto view = FindInScene<Stage::UI::RefreshCardView>();
    const float price = FindInScene<PuzzleBlockManager>()->RefreshCharacterCardManaCost();
    const bool leavesEnough = FindInScene<Stage::GameManager>()->GetMana().IsManaEnough(price + SmallCardCost);
    const bool hasRoom = !PuzzleBlockHint(FindInScene<GridManager>()->MainGrid()).GetByAllGrid({{0, 0}}).empty();
    return view && leavesEnough && hasRoom && Sight::IsTappable(view->GetObject()) ? view->GetObject() : nullptr;
}

/// Where a kind of fighter likes to stand.
struct Post {
    /// Rows below the top one.
    float depth;
    /// How many columns away it is no more use.
    float reach;
};

Post PostOf(AttackRangeType range) {
    switch (range) {
    case AttackRangeType::Melee:
        return {2, 2};
    case AttackRangeType::MidRanged:
        return {3, 3};
    default:
        return {3.6f, 4};
    }
}

/// Judges a play by how well its fighters cover the enemies' columns, above all those that are still thinly held.
class Judge {
public:
    Judge() : _grid(FindInScene<GridManager>()->MainGrid()) {
        for (const int x : FindInScene<Stage::GameManager>()->GetEnemyColumnList()) {
            float defenders = 0;
            for (int y = 0; y < _grid.Column(); ++y) {
                defenders += _grid.HasItem(x, y) ? 1 : 0;
            }
            _needs[x] = 1 / (1 + defenders);
        }
    }

    float operator()(const Play& play) const {
        constexpr float PerRowOff = 0.2f;
        constexpr float PerFighter = 0.05f;
        constexpr float PerTurn = 0.01f;
        const Post post = PostOf(play.slot->CharacterCard().AttackRangeType);
        const auto fighters = static_cast<float>(play.cells.size());
        float worth = 0;
        for (const auto& [x, need] : _needs) {
            float cover = 0;
            for (const Vec2i cell : play.cells) {
                cover += std::max(1 - static_cast<float>(std::abs(cell.x - x)) / post.reach, 0.0f);
            }
            // The first fighter on a column counts for more than the next.
            worth += need * std::sqrt(cover);
        }
        for (const Vec2i cell : play.cells) {
            worth -= PerRowOff * std::abs(static_cast<float>(_grid.Column() - 1 - cell.y) - post.depth) / fighters;
        }
        return worth + PerFighter * fighters - PerTurn * static_cast<float>(play.turns);
    }

private:
    const Grid& _grid;
    std::map<int, float> _needs;
};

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
        return Gestures::Tap(WorthwhileRefresh());
    }
    if (Style() == PlayStyle::Careless) {
        return Make(plays[Dice().Range(0, static_cast<int>(plays.size()))]);
    }
    return Make(std::ranges::max(plays, {}, Judge()));
}

} // namespace Tarnwick::Brennova
