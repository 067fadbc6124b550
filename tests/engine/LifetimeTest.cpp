/*
 * Follows objects, event handlers, routines, scenes and whole runs from beginning to end. A
 * Witness component records its hooks in a trace that belongs to the run, and shared counters show
 * both how far a routine came and, by their use count, whether its memory was released. Destroying
 * an object takes effect during a later step, so the tests call Step between the request and the
 * check. Exceptions thrown in hooks, handlers and routines do not reach the test; they are
 * gathered as errors and collected with TakeErrors.
 */
#include "engine/scene/Scheduler.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Notes each of its hooks in the run's trace.
class Witness : public Component {
public:
    void Describe(Fields& fields) override { fields("order", _order); }
    int ExecutionOrder() const override { return _order; }

    // Let a test act from within the update or destroy hook, where changes to the scene are
    // hardest to get right.
    std::function<void()> whenUpdated;
    std::function<void()> whenDestroyed;

private:
    void Note(const char* hook) { RunWide<Trace>().push_back(GetObject()->Name() + hook); }
    void OnCreate() override { Note(" created"); }
    void OnEnable() override { Note(" enabled"); }
    void OnStart() override { Note(" started"); }
    void OnDisable() override { Note(" disabled"); }
    void OnUpdate() override {
        if (whenUpdated) {
            whenUpdated();
        }
    }
    void OnDestroy() override {
        Note(" destroyed");
        if (whenDestroyed) {
            whenDestroyed();
        }
    }

    int _order = 0;
};

class LifetimeTest : public GameTest {
protected:
    void RegisterExtras(Registry& registry) override { registry.Add<Witness>(); }
    static Trace TakeTrace() { return std::exchange(RunWide<Trace>(), {}); }
};

// Counts once as soon as it runs and then once a frame, without end. The pointer is passed by
// value so that the routine holds a share: when the use count falls back, the routine is gone.
Routine CountFrames(std::shared_ptr<int> count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(LifetimeTest, HooksRunByExecutionOrderThenHierarchyAndWaitForHiddenObjects) {
    const auto root = Spawn(R"(
name: A
components: {Witness: }
children:
  - {name: Hidden, active: false, components: {Witness: }}
  - {name: Early, components: {Witness: {order: -100}}}
  - {name: Off, components: {Witness: {enabled: false}}})");
    // Creating and enabling go together for each component, with Early first for its order of
    // -100. Off is created but not enabled, and Hidden gets no hook at all until it is shown,
    // hence none on destruction either.
    EXPECT_THAT(TakeTrace(), ElementsAre("Early created", "Early enabled", "A created", "A enabled", "Off created"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("Early started", "A started"));

    root->Destroy();
    // The request leaves the object usable until the step is done; after that the reference is
    // false and using it throws.
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), std::logic_error);
    // Everything is disabled before anything is destroyed, and here the hierarchy decides, not the
    // execution order.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("A disabled", "Early disabled", "A destroyed", "Early destroyed", "Off destroyed"));
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfAndItsDestroyedHookMayMakeItsSuccessor) {
    const auto first = Object::Create("Spot")->Add<Witness>();
    Ref<Witness> found;
    // Asking twice must destroy once, and the exception after the request must not cancel it.
    first->whenUpdated = [&] {
        first->GetObject()->Destroy();
        first->GetObject()->Destroy();
        throw std::runtime_error("after the request");
    };
    first->whenDestroyed = [&] {
        // The dying object can no longer be found, even among hidden ones, so the search below
        // finds its successor.
        EXPECT_FALSE(FindInScene("Spot", Hidden::Include));
        Object::Create("Spot")->Add<Witness>();
        found = FindInScene<Witness>();
    };
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(found);
    EXPECT_THAT(TakeErrors(), ElementsAre("Witness on Spot: after the request"));
}

TEST_F(LifetimeTest, HandlersMayChangeOrDestroyTheirEvent) {
    auto event = std::make_unique<Event<int>>();
    auto shortLived = std::make_unique<Tracked>();
    const Owner run = Owner::WholeRun();
    Trace calls;
    // Declared ahead because the handler reads it by reference, after Subscribe has returned its
    // value.
    Subscription once = 0;
    once = event->Subscribe(run, [&](int) {
        event->Unsubscribe(once);
        event->Subscribe(run, [&](int) { calls.emplace_back("late"); });
        shortLived.reset();
        calls.emplace_back("once");
    });
    event->Subscribe(shortLived.get(), [&](int) { calls.emplace_back("orphan"); });
    event->Subscribe(run, [&](int value) {
        calls.emplace_back("thrower");
        if (value == 2) {
            event.reset();
        }
        throw std::runtime_error("thrown");
    });

    event->Raise(1);
    // The first raise does not reach 'late', added while it was running, nor 'orphan', whose owner
    // had just gone. The exception does not stop the event for others.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("once", "thrower"));
    event->Raise(2);
    // The event is deleted by 'thrower', yet this raise still goes on to 'late'.
    EXPECT_THAT(calls, ElementsAre("thrower", "late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("thrown", "thrown"));
}

TEST_F(LifetimeTest, WaitsFollowTheirOwnClocks) {
    Trace ended;
    const auto after = [&](Wait wait, const char* name) {
        StartDelayed(Owner::WholeRun(), wait, [&ended, name] { ended.emplace_back(name); });
    };
    Time::SetSpeed(0);
    after(Seconds(1), "game");
    after(RealSeconds(1), "real");
    after(EndOfFrame(), "end");
    after(NextFrame(), "frame");
    Step();
    // Both waits end in the first step, the frame's before its end, although they were started the
    // other way round. The game clock stands still.
    EXPECT_THAT(ended, ElementsAre("frame", "end"));
    // Makes 59 steps in all, one short of a real second.
    Step(58);
    EXPECT_EQ(ended.size(), 2u);
    Step();
    EXPECT_EQ(ended.back(), "real");
    Time::SetSpeed(2);
    // At speed 2 a second of game time takes 30 steps, so this is again one short.
    Step(29);
    EXPECT_EQ(ended.back(), "real");
    Step();
    EXPECT_EQ(ended.back(), "game");
}

Routine StopSelf(Owner owner, std::shared_ptr<int> steps) {
    co_await NextFrame();
    // The routine is stopped while it is running: it goes on to its next wait and is never
    // resumed, so the second count is not reached.
    StopRoutines(owner);
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
}

Routine AwaitBothWays(std::shared_ptr<int> steps) {
    // A routine started by itself fails by itself: its error is reported and the waiting one
    // carries on. Awaited directly, as below, the failure passes into this routine and ends it
    // before the last count.
    co_await StartRoutine(Owner::WholeRun(), FailAfterAFrame());
    ++*steps;
    co_await FailAfterAFrame();
    ++*steps;
}

TEST_F(LifetimeTest, ARoutineMayStopItselfAndAFailureEndsOnlyItsOwnRoutine) {
    const Tracked owner;
    const auto stopped = std::make_shared<int>();
    const auto awaiting = std::make_shared<int>();
    StartRoutine(&owner, StopSelf(&owner, stopped));
    StartRoutine(Owner::WholeRun(), AwaitBothWays(awaiting));
    Step(4);
    EXPECT_EQ(*stopped, 1);
    EXPECT_EQ(*awaiting, 1);
    // One share for each of the test's own pointers; neither routine holds on to its own any more.
    EXPECT_EQ(stopped.use_count() + awaiting.use_count(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("inner failure", "inner failure"));
}

TEST_F(LifetimeTest, ASceneTakesItsWaitsWithItAndKeptObjectsStay) {
    WriteContent("scenes/empty_room.yaml", "name: EmptyRoom");
    const auto doomed = Object::Create("Doomed")->Add<Witness>();
    // A child of an object that goes with the scene, so keeping it has to save it from its
    // parent's end.
    const auto kept = Object::Create("Kept", doomed->GetObject())->Add<Witness>();
    kept->GetObject()->KeepAcrossScenes();
    const auto ofScene = std::make_shared<int>();
    const auto ofRun = std::make_shared<int>();
    doomed->StartRoutine(CountFrames(ofScene));
    // Owned by the kept object but tied to the scene, so it must end where the other scene routine
    // does.
    StartRoutine(Owner(kept).InThisScene(), CountFrames(ofScene));
    kept->StartRoutine(CountFrames(ofRun));
    doomed->whenDestroyed = [] {
        EXPECT_TRUE(Scenes::IsUnloading());
        Object::Create("Leftover");
    };

    OpenScene("EmptyRoom");
    EXPECT_EQ(Scenes::CurrentName(), "EmptyRoom");
    // Two routines share this counter and each counted once, at its start. The run's routine
    // counted once more after the scene had changed.
    EXPECT_EQ(*ofScene, 2);
    EXPECT_EQ(ofScene.use_count(), 1);
    EXPECT_EQ(*ofRun, 2);
    // Made while the old scene was unloading, it must not turn up in the new one.
    EXPECT_FALSE(FindInScene("Leftover"));

    OpenScene("Nowhere");
    EXPECT_EQ(Scenes::CurrentName(), "EmptyRoom");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene 'Nowhere'")));
}

TEST_F(LifetimeTest, TwoRunsShareNothing) {
    const std::size_t trackedAtStart = Tracked::LiveCount();
    const auto witness = Object::Create("First")->Add<Witness>();
    const int instanceId = witness->GetObject()->InstanceId();
    // Drawn after creating one object, as at the end, so that both runs do the same things in the
    // same order and have to give the same id and number.
    const float draw = Random::Value();
    witness->GetObject()->KeepAcrossScenes();
    witness->StartRoutine(CountFrames(std::make_shared<int>()));
    Time::SetSpeed(3);
    Step();

    // The kept object, its endless routine, the trace and the speed of 3 are all left in place on
    // purpose, for the restart to clear.
    Restart();
    EXPECT_FALSE(witness);
    EXPECT_EQ(Tracked::LiveCount(), trackedAtStart);
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
    EXPECT_EQ(Time::Speed(), 1);
    EXPECT_EQ(RunWide<Scheduler>().RunningCount(), 0u);
    EXPECT_EQ(Object::Create("Second")->InstanceId(), instanceId);
    EXPECT_EQ(Random::Value(), draw);
}

} // namespace
} // namespace Tarnwick::Brennova
