/*
 * Checks whom the targeting strategies pick, when they answer and when a search ends. A test
 * builds a strategy from YAML with FromAsset or Make, places dummies round its user and hands it
 * to Start, whose callback turns each delivery into one string in reports. Searches that find
 * nobody are counted in misses. Both fields are shared by the strategies of a test, so an
 * expectation covers all starts so far unless the test has emptied them. What is expected before
 * the first Step must have been delivered within Start itself.
 */
#include "core/runtime/StrategyConsistentData.h"
#include "units/SkirmishTest.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TargetingTest : public SkirmishTest {
protected:
    using Strategy = std::unique_ptr<ITargetingStrategy>;

    /// The strategy that the asset makes for a fighter at the origin with a range of 3.
    Strategy FromAsset(const std::string& fields) {
        // The user is made once and shared by the later strategies of a test, so a position, range
        // or modifier changed in between stays in force. A test that touches user directly must
        // call FromAsset first.
        if (!user) {
            user = AddFighter("ACHILLES", {0, 0});
            user->GetStat().TargetingRange = 3;
        }
        // The text is pasted behind the class name so that more fields can follow it, as in
        // "TargetingFarthestInRangeSO, _numOfTargets: 2".
        Strategy strategy = Make<TargetingStrategySO*>("{_layers: [Enemy], class: " + fields + "}")->GetStrategy(*user);
        strategy->TargetNotFound.Subscribe(Owner::WholeRun(), [this] { ++misses; });
        return strategy;
    }

    // A delivery without targets leaves an empty string in reports, which the tests tell apart
    // from no delivery at all.
    void Start(ITargetingStrategy& strategy) {
        strategy.StartTargeting([this](const Targets& targets) {
            std::string& names = reports.emplace_back();
            for (const auto& target : targets) {
                names += (names.empty() ? "" : " ") + target->SceneObject()->Name();
            }
        });
    }

    Unit user;
    /// The names of each delivery.
    std::vector<std::string> reports;
    // Counts TargetNotFound for strategies from FromAsset only; those built directly with Make are
    // not subscribed.
    int misses = 0;
};

// With a range of 3, edge at 3.3 still counts and beyond at 3.5 does not, though its 900 hit
// points, 90 damage and speed of 9 would win each highest ranking. Near and twin tie in distance
// and hit points, and the one placed first is expected first.
TEST_F(TargetingTest, EachRankedRuleDeliversItsBestAtOnce) {
    const struct {
        const char* name;
        Vec2 position;
        float maxHp, damage, speed;
    } field[] = {
        {"edge", {0, 3.3f}, 100, 5, 3},    {"right", {2, 0.5f}, 300, 9, 2},     {"near", {0.5f, 1}, 200, 1, 4},
        {"twin", {-0.5f, 1}, 200, 7, 1},   {"aside", {0.51f, -1.2f}, 50, 3, 5}, {"below", {0, -2}, 400, 8, 6},
        {"beyond", {0, 3.5f}, 900, 90, 9},
    };
    for (const auto& row : field) {
        CharacterStat& stat = Dummy(row.name, row.position)->GetStat();
        stat.MaxHP = row.maxHp;
        // The sturdiest are the most wounded, which must not count.
        stat.Health = 1000 / row.maxHp;
        stat.AttackDamage = row.damage;
        stat.MovementSpeed = row.speed;
    }
    // A collider on the enemy layer without a combat agent, nearer than any dummy. It must neither
    // be delivered nor block the rays.
    Spawn("{layer: Enemy, position: [0, 0.1], components: {CircleCollider: }}");
    // Damage is ranked by the base stat: near, with a base of 1, must still come out lowest
    // despite this modifier.
    FindInScene("near")->Get<ICombatAgent>()->GetModel().GetDamageModifier().AddModifier("boost", 5000);

    // The column reaches half a cell to each side: near at x 0.5 is in, aside at 0.51 is out.
    // Likewise right at y 0.5 shares the row, and a cell size of 2 widens it to 1, which adds near
    // and twin but not aside at -1.2. A ray yields one target even when four are asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"TargetingClosestWithinRadiusSO", "near"},
        {"TargetingClosestWithinRadiusSO, _numOfTargets: 9", "near twin aside below right edge"},
        {"TargetingFarthestInRangeSO, _numOfTargets: 2", "edge right"},
        {"TargetingHighestAttackDamageInRangeSO, _numOfTargets: 2", "right below"},
        {"TargetingLowestAttackDamageInRangeSO, _numOfTargets: 2", "near aside"},
        {"TargetingHighestHPInRangeSO, _numOfTargets: 4", "below right near twin"},
        {"TargetingLowestHPInRangeSO, _numOfTargets: 2", "aside edge"},
        {"TargetingHighestMovementSpeedInRangeSO, _numOfTargets: 2", "below aside"},
        {"TargetingLowestMovementSpeedInRangeSO, _numOfTargets: 2", "twin right"},
        {"TargetingNearestInSameColumnSO, _numOfTargets: 9", "near twin below edge"},
        {"TargetingNearestInSameRowSO, _numOfTargets: 9", "right"},
        {"TargetingNearestInSameRowSO, _numOfTargets: 9, _cellSize: 2", "near twin right"},
        {"TargetingClosestByRaycastSO, _ray: [0, -7]", "below"},
        {"TargetingClosestByRaycastSO, _ray: [0.15, 1], _numOfTargets: 4", "near"},
    };
    for (const auto& [asset, expected] : cases) {
        SCOPED_TRACE(asset);
        const Strategy strategy = FromAsset(asset);
        Start(*strategy);
        // Emptying reports here lets the next case start afresh.
        ASSERT_THAT(std::exchange(reports, {}), ElementsAre(expected));
        EXPECT_TRUE(strategy->HasTarget());
        // The current target is the first one delivered.
        EXPECT_THAT(expected, testing::StartsWith(strategy->CurrentTargetTransform()->Name()));
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(TargetingTest, ASearchPollsEveryFrameWithTheRangeOfTheMomentAndStopsOnlyItsLastStart) {
    const Strategy strategy = FromAsset("TargetingClosestWithinRadiusSO");
    Dummy("far", {0, 4});
    Time::SetSpeed(0);
    Start(*strategy);
    Step(2);
    // One miss comes from Start itself and one from each of the two frames, even with time
    // standing still.
    EXPECT_EQ(misses, 3);

    // This second start is stopped at once while the first goes on searching. A single "far"
    // therefore shows that the stopped one stays silent and that the other ends with its delivery.
    Start(*strategy);
    strategy->StopTargeting();
    user->GetModel().GetRangeModifier().AddModifier("boost", 50);
    user->GetModel().ModifiedStat();
    Step(3);
    EXPECT_THAT(reports, ElementsAre("far"));

    user->GetStat().TargetingRange = 0;
    user->GetModel().ModifiedStat();
    Dummy("on top", {0, 0});
    Start(*strategy);
    EXPECT_FALSE(strategy->HasTarget());
    // A start that finds nobody clears HasTarget but leaves the previous target in place.
    EXPECT_EQ(strategy->CurrentTargetTransform()->Name(), "far");

    // The search from the last start is still open here. It must end with its user although the
    // strategy lives on; the first two frames are left out of the count.
    user->GetObject()->Destroy();
    Step(2);
    misses = 0;
    Step(2);
    EXPECT_EQ(misses, 0);
}

// Unlike the ranked rules, this one delivers in a later frame, raises no miss while it waits and
// does not sort by distance: a at 2 comes before b at 1. The user is already at x 50 when the next
// frame runs, so finding both shows that an earlier position is used.
TEST_F(TargetingTest, AllWithinRadiusAnswersAFrameLaterFromWhereItStood) {
    const Strategy strategy = FromAsset("TargetingAllWithinRadiusSO");
    Start(*strategy);
    Step(3);
    Dummy("a", {0, 2});
    Dummy("b", {1, 0});
    user->GetObject()->SetPosition({50, 0});
    Step(3);
    EXPECT_THAT(reports, ElementsAre("a b"));

    user->GetObject()->SetPosition({0, 0});
    Start(*strategy);
    // Both dummies are in reach again, yet Start alone adds nothing.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(misses, 0);
}

TEST_F(TargetingTest, CollidedAgentDeliversWhoTouchesNowOrFirst) {
    const Strategy strategy =
        FromAsset("TargetingCollidedAgentSO, _template: "
                  "{layer: EnemyZone, components: {CircleCollider: {radius: 1, isTrigger: true}, ColliderHelper: }}");
    Start(*strategy);
    strategy->StopTargeting();
    const Unit early = Dummy("early", {0, 1});
    Step(2);
    EXPECT_THAT(reports, IsEmpty());
    // Early has been touching since before this start, so it is delivered without waiting for a
    // new contact.
    Start(*strategy);
    EXPECT_THAT(reports, ElementsAre("early"));

    early->GetObject()->SetPosition({0, 9});
    Start(*strategy);
    Spawn("{layer: Enemy, components: {CircleCollider: }}");
    Step(2);
    Dummy("first", {1, 0});
    Dummy("second", {-1, 0});
    Step(2);
    // The bare collider is ignored and second comes too late, as a start delivers one agent. The
    // two misses belong to the first and third starts, so waiting frames add none.
    EXPECT_THAT(reports, ElementsAre("early", "first"));
    EXPECT_EQ(misses, 2);
}

TEST_F(TargetingTest, WithinGridReadsItsPatternAndAnswersEvenWithNobody) {
    const std::string asset =
        "TargetingWithinGridSO, _gridDataProvider: blackboards/grid, _numOfTargets: 2, _pattern: ";
    const std::string around = asset + "[[-1, 0], [0, 1], [1, 1], [1, 0], [0, 0]]";
    // The grid asset is not set up yet, which must give an empty delivery and a miss. This call
    // also creates the user that is put into the grid below.
    Start(*FromAsset(around));

    Grid grid(3, 3, 1, {-0.5f, -0.5f});
    LoadAsset<StrategyConsistentData>("blackboards/grid").Init("Grid", grid);
    grid.FillCell(0, 0, user);
    grid.FillCell(1, 0, Dummy("right", {1, 0}));
    grid.FillCell(0, 1, Dummy("above", {0, 1}));
    // Targets follow the order of the pattern: [-1, 0] lies off the grid, above is found at [0,
    // 1], [1, 1] is empty and right at [1, 0] completes the two.
    Start(*FromAsset(around));

    const Strategy lonely = FromAsset(asset + "[[2, 2]]");
    Start(*lonely);
    EXPECT_TRUE(lonely->HasTarget());

    // The user now stands outside the grid, which is answered like an empty pattern.
    user->GetObject()->SetPosition({-1, 0});
    Start(*FromAsset(around));
    EXPECT_THAT(reports, ElementsAre("", "above right", "", ""));
    EXPECT_EQ(misses, 3);
}

// TargetingNone delivers nobody yet claims a target, with the user's own object as its transform;
// TargetingInactive does neither.
TEST_F(TargetingTest, TheImmediateRulesAnswerWithoutSearching) {
    const Unit self = Dummy("self", {0, 0});
    const std::tuple<const char*, const char*, bool> cases[] = {{"{class: TargetingSelf}", "self", true},
                                                                {"{class: TargetingNone}", "", true},
                                                                {"{class: TargetingInactive}", "", false}};
    for (const auto& [yaml, expected, hasTarget] : cases) {
        const auto strategy = Make<std::shared_ptr<ITargetingStrategy>>(yaml);
        Start(strategy->SetUser(self->GetObject()));
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(expected)) << yaml;
        EXPECT_EQ(strategy->HasTarget(), hasTarget) << yaml;
        EXPECT_EQ(strategy->CurrentTargetTransform() == self->GetObject(), hasTarget) << yaml;
    }
}

TEST_F(TargetingTest, ASearchEndsWithItsSceneEvenWhenItsRuleIsUsedAgainInTheNext) {
    WriteContent("scenes/next.yaml", "name: Next");
    for (const std::string rule : {"TargetingFarthestInRange", "TargetingAllWithinRadius"}) {
        const auto shared = Make<std::shared_ptr<ITargetingStrategy>>("{_layerMask: [Enemy], class: " + rule + "}");
        Start(shared->SetUser(Object::Create("lonely")));
        // The newcomer is an enemy at its own position, so a search surviving the scene change
        // would find it and fill reports.
        Scenes::Changed().Subscribe(Owner::WholeRun(), [&](const std::string&) {
            const Unit newcomer = Dummy("newcomer", {0, 0});
            shared->SetUser(newcomer->GetObject()).SetStat(&newcomer->GetStat());
        });
        OpenScene("Next");
        Step(3);
        EXPECT_THAT(reports, IsEmpty()) << rule;
        Restart();
    }
}

} // namespace
} // namespace Tarnwick::Brennova
