#include "bench/Scenarios.h"
#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "units/repo/EnemyRepo.h"
#include "units/targeting/RadiusTargeting.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float AreaOfEach = 4;
constexpr float EnemyRadius = 0.5f;
constexpr float SearchRadius = 3;
constexpr int WarmUpFrames = 10;
/// Short enough for the enemies to stay on the field.
constexpr int TimedFrames = 100;

/// Looks for the nearest enemy in every frame, by the rule that the fighters use.
class Searcher final : public Component {
public:
    int finds = 0;

private:
    void OnStart() override { _rule.SetUser(GetObject()).SetLayer(LayerMask::Of({"Enemy"})); }
    void OnUpdate() override {
        _rule.StartTargeting([this](const auto&) { ++finds; });
        _rule.StopTargeting();
    }

    UnitBehavior::TargetingClosestWithinRadius _rule{SearchRadius};
};

/// Somewhere in the index-th cell of a square field, never so near its edge that two enemies would block each other.
Vec2 PlaceOnField(int index, int count) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const Vec2 scatter(Random::Range(-0.3f, 0.3f), Random::Range(-0.3f, 0.3f));
    return Vec2(index % columns, index / columns) * std::sqrt(AreaOfEach) + scatter;
}

} // namespace

std::vector<FrameCost> Scenarios::Crowd(int count) {
    TimedGame game(TimedGame::Batches::Skipped);
    std::vector<std::pair<Ref<Object>, Vec2>> starts;
    std::vector<Ref<Searcher>> searchers;
    for (int i = 0; i < count; ++i) {
        const auto enemy = LoadAsset<Enemy::Repo::EnemyRepo>("units/enemies").CreateEnemyObject("GOBLIN", 1);
        enemy->GetObject()->Get<CircleCollider>()->radius = EnemyRadius;
        enemy->GetObject()->SetPosition(PlaceOnField(i, count));
        enemy->StartCombat();
        starts.emplace_back(enemy->GetObject(), enemy->GetObject()->Position());

        const Ref<Object> post = Object::Create("Searcher");
        post->SetPosition(PlaceOnField(i, count));
        searchers.push_back(post->Add<Searcher>());
    }
    game.Step(WarmUpFrames);
    game.TakeFrames();
    game.Step(TimedFrames);

    for (const auto& [enemy, start] : starts) {
        Require(enemy->Position().y < start.y - EnemyRadius, "every enemy to walk");
    }
    for (const Ref<Searcher>& searcher : searchers) {
        Require(searcher->finds == WarmUpFrames + TimedFrames, "every search to find an enemy");
    }
    return game.TakeFrames();
}

} // namespace Tarnwick::Brennova
