/*
 * Plays two short animations on a small puppet and checks its root bone and the order of
 * completion events after a counted number of frames. SetUp notes each completion of the skeleton
 * as "any", and some tests add a note for a single entry, so the shared list shows who was told
 * and when. Steps are a sixtieth of a second, which the frame counts rely on. The last test loads
 * faulty data and checks the error messages.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        skeleton = Spawn(R"(
components:
  SkeletonAnimation:
    animation: idle
    data:
      art: field/coin
      animations:
        idle: {length: 1, keys: {root.x: [[0, 0], [1, 60, Linear]]}}
        spin: {length: 1.5, keys: {root.rotation: [[0, 0], [1.5, 340]]}})")
                       ->Get<SkeletonAnimation>();
        skeleton->Completed.Subscribe(skeleton, [this] { notes.emplace_back("any"); });
    }

    BonePose Root() const { return skeleton->CurrentPose().front(); }

    Ref<SkeletonAnimation> skeleton;
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, AnEntryKeepsItsOwnPaceCompletesOnceAndHoldsItsLastPose) {
    const Ref<TrackEntry> spin = skeleton->Play("spin");
    // The entry runs at 1.5 / 0.5 = 3 times its pace and the skeleton doubles that, so it ends
    // after 0.25 seconds, in frame 15. Its own handlers run before the skeleton's.
    spin->timeScale = spin->Length() / 0.5f;
    spin->Completed.Subscribe(skeleton, [this] { notes.emplace_back("spin"); });
    skeleton->timeScale = 2;
    Step(14);
    EXPECT_THAT(notes, ElementsAre());
    Step();
    EXPECT_THAT(notes, ElementsAre("spin", "any"));
    Play(2);
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(Root().rotation, 340);
}

TEST_F(SkeletonTest, AQueuedLoopFollowsTheShortWayRoundAndCompletesEachTime) {
    skeleton->Play("spin");
    skeleton->Queue("idle", Repeat::Loop);
    Step(93);
    EXPECT_EQ(skeleton->Current()->Name(), "idle");
    // Spin ends at frame 90, so this is 3 frames into the fade. Idle has no rotation key and goes
    // back to 0, which from 340 is nearest by way of 360; halfway is 350.
    EXPECT_NEAR(Root().rotation, 350, 0.1);
    Step(27);
    // Playing the loop that is already running does not restart it: 30 + 105 frames are 2.25
    // rounds, so x is 60 * 0.25 = 15. The three notes are one for spin and two for idle.
    skeleton->Play("idle", Repeat::Loop);
    Step(105);
    EXPECT_NEAR(Root().x, 15, 0.01);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(SkeletonTest, AHandlerMayReplaceItsOwnEntryAndAReplacedEntryNeverCompletes) {
    skeleton->Play("idle")->Completed.Subscribe(skeleton, [this] {
        // Replaces the entry that is just telling its completion. The skeleton's own event for
        // idle still follows, which gives the single "any".
        skeleton->Play("spin")->Completed.Subscribe(skeleton, [this] { notes.emplace_back("spin"); });
        skeleton->Queue("idle");
    });
    Play(2);
    EXPECT_EQ(skeleton->Current()->Name(), "spin");
    // Clear also drops the queued idle, so no further completion comes and the root returns to its
    // rest pose.
    skeleton->Clear();
    Play(3);
    EXPECT_THAT(notes, ElementsAre("any"));
    EXPECT_EQ(Root().rotation, 0);
}

TEST_F(SkeletonTest, WhatIsSetWhileHiddenWaitsAndStartsWithoutAFade) {
    Step(30);
    skeleton->GetObject()->SetActive(false);
    // Idle has moved the root to 30 by now. Spin waits at its start while hidden, so on return
    // both x and rotation are 0, with nothing blended in from idle.
    skeleton->Play("spin");
    Play(2);
    skeleton->GetObject()->SetActive(true);
    EXPECT_EQ(skeleton->Current()->Name(), "spin");
    EXPECT_EQ(Root().x, 0);
    EXPECT_EQ(Root().rotation, 0);
}

TEST_F(SkeletonTest, ANewPuppetTakesNoKeysFromTheOldOnesAnimation) {
    Step(30);
    skeleton->data = &LoadAsset<SkeletonData>("rigs/chest/chest");
    EXPECT_EQ(Root().x, 0);
}

TEST_F(SkeletonTest, MistakesAreReportedAtTheirLine) {
    const std::pair<std::string, std::string> mistakes[]{
        {"{data: {art: field/con}}", "no puppet 'field/con'"},
        {"{data: {animations: {}, art: field/coin}}", "the art before"},
        {"{data: {art: field/coin}, animation: a}", "no animation 'a'"},
        {"{data: {art: field/coin, animations: {a: {}}}}", "a length above 0"},
        {"{data: {art: field/coin, animations: {a: {length: 1, keys: {leg.x: [[0, 0]]}}}}}", "no part 'leg'"},
        {"{data: {art: field/coin, animations: {a: {length: 1, keys: {body.z: [[0, 0]]}}}}}", "no channel"},
        {"{data: {art: field/coin, animations: {a: {length: 1, keys: {body.x: [[2, 0]]}}}}}", "after the length"},
    };
    for (const auto& [entry, message] : mistakes) {
        const std::string yaml = "components:\n  SkeletonGraphic: " + entry;
        EXPECT_THAT([&] { Spawn(yaml); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":2:"), HasSubstr(message))));
    }
}

} // namespace
} // namespace Tarnwick::Brennova
