/*
 * Checks the helpers that the rest of the game runs on: timed routines, game speed, blackboards,
 * object copies, analytics and the first scene's routing. Most tests start something, move time on
 * with Play or Step, and compare a string of marks that shows which callbacks ran and in which
 * order. Routines depend on an owner and on the scene, while blackboard values and event data last
 * until they are reset, which Bootstrap does before a new battle.
 */
#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/CoroutineHelper.h"
#include "core/runtime/StrategyConsistentData.h"
#include "core/runtime/TimeScale.h"
#include "core/runtime/TransformMethodHelper.h"
#include "core/util/IListExtensions.h"
#include "core/util/SceneObjectExtension.h"
#include "core/util/TransformSwitch.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;

class RuntimeTest : public GameTest {
protected:
    static Ref<CoroutineHelper> Host() { return CoroutineHelper::Instance(); }
    // The callback adds to this fixture's notes, so one string holds the order of calls across
    // routines.
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Tracked owner;
    std::string notes;
};

TEST_F(RuntimeTest, DelaysKeepToTheirOwnClocks) {
    TimeScale::SetScale(0);
    Host()->PlayRoutine(&owner, 1, Note('r'));
    Host()->PlayRoutine(&owner, NextFrame(), Note('f'));
    Host()->PlayRoutine(&owner, "game", Seconds(1.5f), Note('g'));
    Host()->InvokeDelayed(&owner, Note('d'), 1);
    Host()->PlayRoutine(&owner, 0.5f, nullptr);
    Play(2);
    // Speed 0 stops game time, so only the real-time delay of 1 and the next-frame call arrive.
    // The null callback passes without effect.
    EXPECT_EQ(notes, "fr");
    TimeScale::SetScale(2);
    Play(0.8f);
    // At speed 2, 0.8 seconds are 1.6 of game time, enough for the delays of 1 and 1.5, in that
    // order.
    EXPECT_EQ(notes, "frdg");
    // The id is still known after its routine has run to its end.
    EXPECT_TRUE(Host()->HasRoutine("game"));
}

TEST_F(RuntimeTest, AnIdStopsOnlyItsLatestRoutine) {
    Host()->PlayRoutine(&owner, "id", 1, Note('1'));
    Host()->PlayRoutine(&owner, "id", 1, Note('2'));
    Host()->StopRoutine("id");
    // The id now refers to nothing, so this second stop must leave the first routine running.
    Host()->StopRoutine("id");
    EXPECT_FALSE(Host()->HasRoutine("id"));
    Play(2);
    EXPECT_EQ(notes, "1");
}

TEST_F(RuntimeTest, AnIntervalRepeatsUntilStoppedFromOutsideOrInside) {
    Host()->Interval(&owner, "outside", 2, Note('o'));
    Host()->StartRoutine(Host()->IntervalRoutine(&owner, "inside", 0.9f, [this, calls = 0]() mutable {
        notes += 'i';
        if (++calls == 3) {
            Host()->StopRoutine("inside");
        }
    }));
    Play(5);
    EXPECT_TRUE(Host()->HasRoutine("outside"));
    Host()->StopRoutine("outside");
    Play(5);
    // The first call comes after one full interval: i at 0.9 and 1.8, o at 2, i at 2.7 and o at 4.
    // The third i stops its own routine, and the second Play adds nothing.
    EXPECT_EQ(notes, "iioio");
    EXPECT_FALSE(Host()->HasRoutine("inside"));
}

TEST_F(RuntimeTest, RoutinesAndTheirIdsEndWithTheirOwnerAndTheirScene) {
    WriteContent("scenes/empty.yaml", "name: Empty");
    const Ref<Object> unit = Object::Create("Unit");
    Host()->Interval(unit, "unit", 1, Note('u'));
    Host()->Interval(&owner, "scene", 1, Note('s'));
    Host()->InvokeDelayed(Owner::WholeRun(), Note('w'), 2);
    unit->Destroy();
    Play(1.5f);
    EXPECT_FALSE(Host()->HasRoutine("unit"));

    OpenScene("Empty");
    Play(3);
    // The interval of 1 fires once in 1.5 seconds. The call due at 2 never comes, although its
    // owner lasts for the whole run, because the change of scene ends it.
    EXPECT_EQ(notes, "s");
    EXPECT_FALSE(Host()->HasRoutine("scene"));
}

TEST_F(RuntimeTest, OnlyAChangeOfSpeedIsAnnounced) {
    std::vector<float> heard;
    TimeScale::ValueChanged().Subscribe(&owner, [&](float speed) { heard.push_back(speed); });
    for (const float speed : {1.0f, 0.0f, 0.0f, 1.0f}) {
        TimeScale::SetScale(speed);
    }
    // Speed is 1 at the start, so the first 1 and the repeated 0 are no change.
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

TEST_F(RuntimeTest, BlackboardListenersAreCalledOnceAtTheNextInit) {
    StrategyConsistentData board;
    const auto note = [this](std::shared_ptr<char> stored) { notes += *stored; };
    // Subscribes again while it is being called; the new listener must wait for the next Init and
    // not hear 'a' as well.
    board.SubscribeAsListener<char>(&owner, "key", [&](auto) {
        notes += '!';
        board.SubscribeAsListener<char>(&owner, "key", note);
    });
    board.WhenStored<char>(&owner, "key", note);
    for (const char value : {'a', 'b', 'c'}) {
        board.Init("key", value);
    }
    // A value is present, so this runs at once and notes 'c'. The plain listener below waits for
    // an Init, and ResetData removes it before 'd' is stored.
    board.WhenStored<char>(&owner, "key", note);
    board.SubscribeAsListener<char>(&owner, "key", note);
    board.ResetData();
    EXPECT_FALSE(board.GetObjectByKey<char>("key"));
    board.Init("key", 'd');
    EXPECT_EQ(notes, "!abc");
}

TEST_F(RuntimeTest, WhatALastBattleStoredReadsAsAbsentSoThatReadersWaitForTheNew) {
    StrategyConsistentData board;
    auto plain = std::make_shared<int>(1);
    board.Init("plain", plain);
    board.Init("object", Object::Create("Old"));
    EXPECT_EQ(board.GetObjectByKey<int>("plain"), plain);
    EXPECT_FALSE(board.GetObjectByKey<float>("plain"));
    EXPECT_FALSE(board.GetObjectByKey<Component>("object"));

    // The board doesn't keep a shared pointer's object alive, so its value is gone once the last
    // outside owner lets go.
    plain.reset();
    board.GetObjectByKey<Object>("object")->Destroy();
    Step();
    EXPECT_FALSE(board.GetObjectByKey<int>("plain"));
    Ref<Object> field;
    // The destroyed object counts as absent, so the field is filled by the next Init and not with
    // the old object.
    board.Fetch(&owner, "object", field);
    board.Init("object", Object::Create("New"));
    EXPECT_EQ(field->Name(), "New");
}

TEST_F(RuntimeTest, CopiesStandUnrotatedWhereTheyAreAskedFor) {
    WriteContent("templates/thing.yaml", "{name: Thing, position: [9, 9], rotation: 45}");
    const Ref<Object> parent = Spawn("{name: Parent, position: [1, 2]}");
    const auto helper = TransformMethodHelper::Instance();
    std::vector copies{helper->InstantiateObject(LoadTemplate("thing"), parent),
                       helper->InstantiateObject(LoadTemplate("thing"), Vec2(1, 2))};
    for (const Ref<Object>& copy : copies) {
        // Both copies ignore the template's own [9, 9] and its rotation of 45: one takes the
        // parent's place, the other the given point.
        EXPECT_EQ(copy->Position(), Vec2(1, 2));
        EXPECT_EQ(copy->Rotation(), 0);
    }
    const Ref<Object> child = parent->Child(0);
    Stage::SceneObjectExtension::Destroy(copies);
    EXPECT_TRUE(copies.empty());
    Step();
    EXPECT_FALSE(child);
    // The reference is already empty here, and the call has to accept that.
    helper->DestroyObject(child);
}

TEST_F(RuntimeTest, ASwitchShowsTheObjectOfTheSmallestThresholdNotBelowTheValue) {
    Core::TransformSwitch<float> choice;
    choice.tresholds = {1, 0.25f, 0.5f};
    choice.transforms = {Object::Create("A"), Object::Create("B"), Object::Create("C")};
    for (const float value : {0.0f, 0.5f, 0.6f, 1.5f, 0.25f}) {
        choice.Update(value);
        for (const Ref<Object>& object : choice.transforms) {
            notes += object->IsActiveSelf() ? object->Name() : "";
        }
    }
    // Thresholds are matched in rising order with the objects as listed: A to 0.25, B to 0.5, C to
    // 1. So 0 shows A, 0.5 shows B, 0.6 shows C, 1.5 is above them all and shows none, and 0.25
    // shows A again.
    EXPECT_EQ(notes, "ABCA");
}

TEST_F(RuntimeTest, AShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string list = "abc";
        IListExtensions::Shuffle(list);
        orders.insert(list);
    }
    // Three letters have 3! = 6 orders. With an even shuffle, 100 tries miss one of them less than
    // once in a million runs.
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(RuntimeTest, OneForwarderSendsParametersInOrder) {
    // Logged before a forwarder exists, so it must not turn up among the sent events below.
    AnalyticsEventManager::Log_level_up(2);
    Spawn("from: services");
    Spawn("from: services");
    Step();
    ASSERT_EQ(FindAllInScene<AnalyticsManager>().size(), 1);

    AnalyticsManager::TryLog("texts", {{"z", ParameterText(true)}, {"a", ParameterText({{0, 1}, {-1, 2}})}});
    AnalyticsManager::Instance()->LogGenericEventWithIntParameter("numbers", {{"n", 3}});
    EXPECT_THAT(SentEvents(), ElementsAre(SentEvent{"texts", {{"z", "True"}, {"a", "(0, 1), (-1, 2)"}}},
                                          SentEvent{"numbers", {{"n", 3}}}));
}

TEST_F(RuntimeTest, BootstrapClearsTheLastBattleThenRoutesByThePreferences) {
    WriteContent("scenes/menu.yaml", "name: Menu");
    WriteContent("scenes/tutorial.yaml", "name: Tutorial");
    // The case without a stored value has to come first, since the later ones write the
    // preference. Any value but 0, even -7, leads to the menu.
    for (const auto& [stored, scene] :
         {std::pair<std::optional<int>, std::string>({}, "Tutorial"), {0, "Tutorial"}, {1, "Menu"}, {-7, "Menu"}}) {
        if (stored) {
            Preferences::SetInt("IsFTUECompleted", *stored);
        }
        auto& grid = LoadAsset<StrategyConsistentData>("blackboards/grid");
        auto& roguelike = LoadAsset<StrategyConsistentData>("blackboards/roguelike");
        grid.Init("key", 1);
        roguelike.Init("key", 1);
        AnalyticsEventManager::AddData("key", 1);
        for (const char* skill : {"b", "a", "b"}) {
            AnalyticsEventManager::AddSkill(skill);
        }
        // Skills are listed by first use. The same counts are expected in each round, so Bootstrap
        // must have cleared those of the round before.
        EXPECT_EQ(AnalyticsEventManager::SkillUses(), (PairList<std::string, int>{{"b", 2}, {"a", 1}}));

        OpenScene("Bootstrap");
        EXPECT_FALSE(grid.GetObjectByKey<int>("key") || roguelike.GetObjectByKey<int>("key") ||
                     AnalyticsEventManager::GetData<int>("key"));
        // Still waiting after 0.55 seconds and gone by 0.65, so the switch falls between the two.
        Play(0.55f);
        EXPECT_EQ(Scenes::CurrentName(), "Bootstrap");
        Play(0.1f);
        EXPECT_EQ(Scenes::CurrentName(), scene);
    }
}

} // namespace
} // namespace Tarnwick::Brennova
