/*
 * Scores a board so that possible placements can be compared. The constructor reads fighters, hand
 * and enemies from the scene once and stores the worth of the board as it is; Gain then adds
 * imagined fighters to a copy and returns the difference. Worth sums HoldOn over the columns,
 * weighted by threat. The grid's Row() counts cells along x and Column() along y.
 */
#include "playtest/bot/BoardJudge.h"

#include <numeric>

#include "battle/hand/GridManager.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "core/runtime/StrategyConsistentData.h"
#include "engine/content/Content.h"
#include "units/targeting/LineTargeting.h"
#include "units/unit/CharacterBehaviour.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float BodyRadius = 0.4f;
/// The part of its care that goes to all columns alike, for the waves to come.
constexpr float Foresight = 0.2f;

float SturdinessOf(AttackRangeType kind) {
    return kind == AttackRangeType::Melee ? 1 : kind == AttackRangeType::MidRanged ? 0.4f : 0.1f;
}

/// Rows below the top one.
float FavouriteDepthOf(AttackRangeType kind) {
    return kind == AttackRangeType::Melee ? 1.5f : kind == AttackRangeType::MidRanged ? 2.7f : 3.5f;
}

} // namespace

BoardJudge::Post::Post(Vec2i at, CharacterModel& model)
    : cell(at), kind(model.AttackRangeType()), range(model.ModifiedStat().TargetingRange),
      keepsToColumn(dynamic_cast<const TargetingNearestInSameColumnSO*>(model.BasicTargetingStrategy())),
      health(model.Stat().Health / model.Stat().MaxHP) {}

bool BoardJudge::Post::Reaches(Vec2i target) const {
    // The body radius lets a range of 1 reach straight neighbours but not diagonal ones, as 1.41
    // is more than 1.4.
    return (!keepsToColumn || target.x == cell.x) && glm::length(Vec2(target - cell)) <= range + BodyRadius;
}

BoardJudge::BoardJudge() : _board(FindInScene<GridManager>()->MainGrid()), _threats(_board.Row()) {
    for (const auto& fighter : FindAllInScene<Character::CharacterBehaviour>()) {
        _posts.emplace_back(_board.GetXY(fighter->GetObject()->Position()), fighter->GetCharacterModel());
    }
    auto& team = LoadAsset<StrategyConsistentData>("blackboards/roguelike");
    for (const CharacterCard& card : FindInScene<PuzzleBlockManager>()->GetCurrentCharacterCardList()) {
        // The cell is a placeholder that Gain overwrites in its copy; a second card of the same
        // type changes nothing.
        _recruits.try_emplace(card.CharacterType, Vec2i(0), *team.GetObjectByKey<CharacterModel>(card.CharacterType));
    }

    for (const auto& enemy : FindAllInScene<Enemy::EnemyBehaviour>()) {
        _threats[std::clamp(_board.GetXY(enemy->GetObject()->Position()).x, 0, _board.Row() - 1)] += enemy->HP();
    }
    // Starting at 1 avoids a division by zero when there are no enemies; five columns then get 0.2
    // / 5 = 0.04 each.
    const float all = std::accumulate(_threats.begin(), _threats.end(), 1.0f);
    for (float& threat : _threats) {
        threat = glm::mix(threat / all, 1 / static_cast<float>(_board.Row()), Foresight);
    }
    // Has to come last, since Worth reads the posts and the threats.
    _worth = Worth(_posts);
}

float BoardJudge::Gain(const std::string& type, const BlockShape& cells) const {
    constexpr float PerRowOff = 0.004f;
    std::vector<Post> posts = _posts;
    float rowsOff = 0;
    for (const Vec2i cell : cells) {
        Post& post = posts.emplace_back(_recruits.at(type));
        post.cell = cell;
        rowsOff += std::abs(static_cast<float>(_board.Column() - 1 - cell.y) - FavouriteDepthOf(post.kind));
    }
    // Being off the favourite depth costs little: 0.002 for a melee fighter in the second row from
    // the top.
    return Worth(posts) - _worth - PerRowOff * rowsOff;
}

float BoardJudge::HoldOn(int x, const std::vector<Post>& posts) {
    const Post* head = nullptr;
    float depth = 0;
    for (const Post& post : posts) {
        if (post.cell.x == x) {
            head = !head || post.cell.y > head->cell.y ? &post : head;
            depth += SturdinessOf(post.kind) * post.health;
        }
    }
    // Enemies that nobody holds up are only hit in passing.
    float fire = 0;
    for (const Post& post : posts) {
        const float inPassing = post.Reaches({x, post.cell.y}) ? 0.35f : 0;
        // A fighter counts fully if it reaches the cell just above the head, where enemies are
        // held, and 0.35 if it only reaches this column in its own row.
        fire += head && post.Reaches(head->cell + Vec2i(0, 1)) ? 1 : inPassing;
    }
    const float shield = head ? SturdinessOf(head->kind) * head->health : 0;
    // Logarithms make each further fighter worth less: a fire of 1 gives 0.41 and of 2 gives 0.69.
    // The head counts in both shield and depth.
    return std::log(1 + fire / 2) + 0.6f * std::log(1 + shield + depth);
}

float BoardJudge::Worth(const std::vector<Post>& posts) const {
    float worth = 0;
    for (int x = 0; x < _board.Row(); ++x) {
        worth += _threats[x] * HoldOn(x, posts);
    }
    return worth;
}

} // namespace Tarnwick::Brennova
