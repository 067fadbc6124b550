/*
 * Checks the tween engine by letting a known number of frames pass and comparing values, positions
 * and the order of callbacks with figures worked out beforehand. The fixture keeps an object to
 * animate, a plain number for ValueTo to drive and a list of words that callbacks fill through
 * Note. A test usually builds a tween, lets time pass with Step or Play, then reads those three.
 * The figures rest on 60 frames to a second, so Step(30) is half a second. Moves and fades that
 * set no ease here follow OutQuad, which has covered 0.75 of the way at half time.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        object = Object::Create("Thing");
    }

    // Linear easing makes the expected numbers easy to derive: half the time gives half the
    // change. The start is read through the first lambda when the tween begins, not when it is
    // built, so a tween waiting in a sequence starts from what the one before it left behind.
    Tween ValueTo(float to, Pace pace) {
        return Tweens::Value(
                   object, [this] { return value; }, [this](float shown) { value = shown; }, to, pace)
            .SetEase(Ease::Linear);
    }

    // The word is copied into the returned function, because the callback runs long after the
    // argument is gone. The function also holds a pointer to the fixture, so it must not run once
    // the test is over.
    std::function<void()> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    Ref<Object> object;
    // GoogleTest builds a new fixture for each test, so this starts at 0 and the notes start
    // empty. The sequence test, which loops over two speeds, has to reset both itself.
    float value = 0;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesHaveTheirShapesAndNoJumps) {
    // Each row holds an ease, a time and the share expected then. InQuint at 0.5 is 0.5 to the
    // fifth power, about 0.0313, and InExpo at 0.9 is 2 to the power of -1. OutBack and OutElastic
    // are sampled where they overshoot 1, and Step is still 0 just before the end.
    const std::tuple<Ease, float, float> points[]{
        {Ease::Step, 0.99f, 0},
        {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.0313f},
        {Ease::InExpo, 0.9f, 0.5f},
        {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 6 / 11.0f, 0.75f},
    };
    for (const auto& [ease, time, expected] : points) {
        EXPECT_NEAR(Eased(ease, time), expected, 1e-3) << NameOf(ease);
    }
    // Walks the enum by number, so the eases from InSine to InOutBounce must stay consecutive.
    // Step cannot lie between them, as its one jump is far larger than the 0.04 allowed between
    // neighbouring samples.
    for (auto ease = Ease::InSine; ease <= Ease::InOutBounce; ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (int i = 0; i < 2000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 2000.0f), Eased(ease, (i + 1) / 2000.0f), 0.04) << NameOf(ease) << ' ' << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndArrivesOnTime) {
    float progress = 0;
    // The delay takes 30 frames and the move 60, so the steps of 29, 31 and 30 end one frame
    // before the start, at the halfway point and exactly at the end.
    const Tween tween = Tweens::Move(object, {20, 0}, 1).SetDelay(0.5f).OnStart(object, Note("start"));
    tween.OnUpdate(object, [&](float share) { progress = share; }).OnComplete(object, Note("end"));
    Step(29);
    EXPECT_THAT(notes, ElementsAre());
    // Moved while the delay still runs, so the tween has to start from 10 and not from 0. At half
    // time OutQuad gives 10 + 0.75 * 10 = 17.5, while the reported progress is the plain share of
    // time, 0.5.
    object->SetPosition({10, 0});
    Step(31);
    EXPECT_NEAR(progress, 0.5f, 1e-4);
    EXPECT_NEAR(object->Position().x, 17.5f, 1e-3);
    Step(30);
    EXPECT_EQ(object->Position(), Vec2(20, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsAlive());
    // A finished tween's handle can still be called, and nothing happens: no second "end" is
    // noted.
    tween.Play().Pause().SetDelay(1).Complete();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, FollowsTheGameSpeedUnlessInRealTime) {
    ValueTo(1, 1);
    Tweens::MoveLocal(object, {1, 0}, 1).InRealTime();
    // At speed 0 a second of play moves only the tween in real time. At speed 2 half a second is a
    // whole second of game time, enough to finish the other.
    Time::SetSpeed(0);
    Play(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(object->Position().x, 1);
    Time::SetSpeed(2);
    Play(0.5f);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ASpeedSetsTheDurationAndTurnsGoTheShortWay) {
    object->SetRotation(350);
    // From 350 to 20 the short way is 30 degrees forwards, which at 60 a second takes 30 frames.
    // After 20 frames the turn stands at 370, read as 10.
    const Tween turn = Tweens::Rotate(object, 20, PerSecond{60}).SetEase(Ease::Linear);
    const Tween stalled = ValueTo(5, PerSecond{0});
    // A speed of zero never covers a distance, so the stalled tween stays at 0 until it is
    // completed by hand. This one is already where it should go and ends in spite of its speed.
    const Tween there = Tweens::Move(object, {0, 0}, PerSecond{0});
    Step(20);
    EXPECT_NEAR(object->Rotation(), 10, 1e-2);
    Step(10);
    EXPECT_FALSE(turn.IsAlive() || there.IsAlive());
    EXPECT_EQ(value, 0);
    stalled.Complete();
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, ALoopingWalkKeepsPushesAndPauses) {
    // Paused before OnPause is attached, so this first pause leaves no note.
    const Tween walk = Tweens::MoveBy(object, {0, -1.5f}, 1).SetLoops(Tween::Forever).Pause();
    walk.OnStart(object, Note("start")).OnPause(object, Note("pause"));
    Play(1);
    walk.Play();
    Play(1.5f);
    // The second Pause finds the tween paused already and must not be reported again.
    walk.Pause().Pause();
    object->SetPosition(object->Position() + Vec2(2, 1));
    Play(1);
    walk.Play();
    Play(2.5f);
    // The walk ran for 1.5 + 2.5 = 4 seconds, so 4 * -1.5 = -6, and the push of (2, 1) made during
    // the pause is kept: (2, -5). This works only if each frame adds its own share of the step
    // instead of setting an absolute position.
    EXPECT_LT(glm::distance(object->Position(), Vec2(2, -5)), 1e-3);
    EXPECT_THAT(notes, ElementsAre("start", "pause"));
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeed) {
    // Each segment lists its end first and then its two control points. The controls are spaced
    // unevenly, so stepping the curve's own parameter evenly would give uneven strides; the
    // longest may be at most 1.3 times the shortest.
    const BezierSegment path[]{{{100, 0}, {10, 30}, {20, 30}}, {{400, 0}, {180, -30}, {300, 50}}};
    const Tween tween = Tweens::MoveAlong(object, path, 1).SetEase(Ease::Linear);
    std::vector<float> strides;
    while (tween.IsAlive()) {
        const Vec2 before = object->Position();
        Step();
        strides.push_back(glm::distance(before, object->Position()));
    }
    EXPECT_EQ(object->Position(), Vec2(400, 0));
    EXPECT_LT(std::ranges::max(strides), 1.3f * std::ranges::min(strides));
}

TEST_F(TweenTest, PunchesThatOverlapStillComeToRest) {
    object->SetLocalScale(Vec2(2));
    std::vector<float> scales;
    for (int frame = 0; frame < 60; ++frame) {
        // A punch lasts 24 frames, so the second begins while the first still has the object
        // enlarged. If it took that size for the resting one, the scale would not come back to
        // exactly 2.
        if (frame == 0 || frame == 6) {
            Tweens::PunchScale(object, Vec2(0.25f), 0.4f, 10, 0);
        }
        Step();
        scales.push_back(object->LocalScale().x);
    }
    EXPECT_NEAR(std::ranges::max(scales), 2.25f, 0.02f);
    EXPECT_EQ(std::ranges::min(scales), 2);
    EXPECT_EQ(scales.back(), 2);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    // At speed 1000 one frame covers more than 16 seconds and the whole sequence lasts 2.5, so
    // everything falls into one frame and must still happen in the same order.
    for (const float speed : {1.0f, 1000.0f}) {
        Time::SetSpeed(speed);
        value = 0;
        notes.clear();
        const auto noteValue = [this] { notes.push_back(fmt::format("from {}", value)); };
        // Inserted at 0.1, its callback falls at 0.3, and the interval put in front later moves
        // that to 0.8. That is still before the first tween ends at 1.5.
        const Sequence inner = Sequence::Create(object).AppendInterval(0.2f).AppendCallback(Note("inner"));
        Sequence::Create(object)
            .Append(ValueTo(1, 1).Pause().OnComplete(object, [this] { value = 7; }))
            .Append(ValueTo(9, 1).OnStart(object, noteValue))
            .AppendCallback(Note("last"))
            .Insert(0.1f, inner)
            .PrependInterval(0.5f)
            .PrependCallback(Note("first"))
            .OnComplete(object, Note("complete"));
        Step(120);
        // After 120 frames, or 2 seconds, the second tween is halfway from 7 to 9, which is 8. It
        // starts from 7 because the first one's OnComplete has run by then, and the Pause on that
        // first tween does not hold up the sequence.
        EXPECT_NEAR(value, speed == 1 ? 8 : 9, 1e-3);
        Step(30);
        EXPECT_THAT(notes, ElementsAre("first", "inner", "from 7", "last", "complete"));
        EXPECT_EQ(Tweens::LiveCount(), 0u);
    }
}

TEST_F(TweenTest, JoinedTweensRunTogetherLoopWithTheSequenceAndOutliveEachOther) {
    const Ref<Object> doomed = Object::Create("Doomed");
    Sequence::Create(object)
        .AppendInterval(1)
        .Append(Tweens::Move(doomed, {1, 1}, 1).OnComplete(object, Note("doomed")))
        .Join(Tweens::MoveBy(object, {1, 0}, 0.5f).OnComplete(object, Note("step")))
        .SetLoops(2);
    // One round lasts 2 seconds: the wait, then both moves together. At 1.5 seconds the joined
    // half-second move has just ended and the other is halfway. Destroying its target must neither
    // stop the round nor cancel the second one, so the object still moves 1 twice.
    Step(90);
    EXPECT_THAT(notes, ElementsAre("step"));
    doomed->Destroy();
    Step(150);
    EXPECT_THAT(notes, ElementsAre("step", "step"));
    EXPECT_NEAR(object->Position().x, 2, 1e-4);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, KillingAndCompletingByTargetReachIntoSequences) {
    const Ref<CanvasGroup> group = object->Add<CanvasGroup>();
    const Sequence sequence = Sequence::Create(Owner::CurrentScene());
    sequence.Join(Tweens::Fade(group, 0, 1).OnComplete(object, Note("faded"))).Join(ValueTo(1, 1));
    sequence.AppendCallback(Note("end"));
    Step(30);
    // The fade is completed and the value tween killed without a frame between, though both sit
    // inside a sequence owned by the scene. The killed one leaves value at 0.5, where it stood
    // after 30 frames.
    Tweens::CompleteAll(group);
    Tweens::KillAll(object);
    EXPECT_EQ(group->alpha, 0);
    // Setting alpha back shows that the completed fade no longer writes to it. The other 30 frames
    // carry the sequence to its callback at one second.
    group->alpha = 1;
    Step(30);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, ACallbackMayKillCompleteOrReplaceItsOwnTween) {
    // The callbacks capture the local handle by reference, because it is assigned only after the
    // chain is built and is replaced while OnComplete runs. The replacement kills itself in
    // OnStart, so value stays at 1 and "killed" is not noted.
    Tween tween = ValueTo(1, 1).OnUpdate(object, [&](float) { tween.Complete(); }).OnComplete(object, [&] {
        notes.emplace_back("completed");
        tween = ValueTo(2, 0).OnStart(object, [&] { tween.Kill(); }).OnComplete(object, Note("killed"));
    });
    Sequence sequence = Sequence::Create(object);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("after the kill"));
    Step(3);
    EXPECT_EQ(value, 1);
    EXPECT_THAT(notes, ElementsAre("completed"));
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, AFailureEndsOnlyWhatFailed) {
    // The generic parameter list lets one lambda serve both as a callback without arguments and as
    // the setter that takes a float.
    const auto fail = [](auto...) { throw std::runtime_error("broken"); };
    Sequence::Create(object)
        .AppendCallback(fail)
        .Append(Tweens::Value(
            object, [] { return 0.0f; }, fail, 1, 0.1f))
        .AppendCallback(Note("end"));
    Step(10);
    // One error comes from the callback and one from the setter. The tween would run for 6 frames,
    // so a single error from it shows that it ended at its first failure, while the sequence went
    // on to "end".
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
    EXPECT_THAT(notes, ElementsAre("end"));
}

// Both parameters are taken by value so that they live in the coroutine's own frame. References
// would dangle after the first suspension, since the callers pass temporaries.
Routine NoteAfter(Tween tween, std::function<void()> note) {
    co_await tween;
    note();
}

TEST_F(TweenTest, EndsWithItsTargetAndItsSceneAndWakesWhoWaits) {
    WriteContent("scenes/empty.yaml", "name: Empty");
    object = Object::Create("Kept");
    object->KeepAcrossScenes();
    const Ref<Object> doomed = Object::Create("Doomed");
    StartRoutine(object, NoteAfter(Tweens::Scale(doomed, Vec2(2), 9).OnComplete(object, Note("no")), Note("gone")));
    StartRoutine(object, NoteAfter(ValueTo(1, 0.1f).OnComplete(doomed, Note("no")), Note("done")));
    Sequence::Create(Owner::WholeRun()).Append(ValueTo(2, 9)).AppendCallback(Note("no"));
    // The scale tween dies with its target: its OnComplete stays silent, but the routine waiting
    // for it wakes. The value tween runs out after 6 frames, and only its callback is silenced,
    // because that belongs to the destroyed object.
    doomed->Destroy();
    Step(8);
    EXPECT_THAT(notes, ElementsAre("gone", "done"));
    EXPECT_FALSE(Tweens::Move(doomed, {1, 1}, 1).IsAlive());
    EXPECT_THROW(Tweens::Move(nullptr, {1, 1}, 1), std::logic_error);
    const Sequence inner = Sequence::Create(Owner::WholeRun());
    // Puts inner into a new sequence and then that one into inner, which would make inner contain
    // itself.
    EXPECT_THROW(inner.Append(Sequence::Create(Owner::WholeRun()).Append(inner)), std::logic_error);
    EXPECT_FALSE(Sequence().AppendInterval(1).IsAlive());
    // The kept object and the owner of the whole run both outlast the scene, yet no tween may be
    // left alive after the change.
    OpenScene("Empty");
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, MovesTheControls) {
    const Ref<Object> root = Spawn(R"(
rect: {size: [100, 100]}
components: {ScrollView: {content: ./Pages, horizontal: true, vertical: false}, Slider: {fill: ./Bar}, Image: }
children:
  - {name: Pages, rect: {anchor: left, pivot: left, size: [500, 100]}}
  - {name: Bar, rect: stretch, components: {Image: }})");
    const Ref<Image> image = root->Get<Image>();
    Tweens::ScrollHorizontally(root->Get<ScrollView>(), 0.5f, 0);
    Tweens::Slide(root->Get<Slider>(), 1, 1);
    Tweens::Fill(image, 0, 1);
    Tweens::Recolor(image, {1, 0, 0, 1}, 0.1f);
    Tweens::Fade(image, 0, 1);
    Step(30);
    // The content is 500 wide in a view of 100, which leaves 400 to scroll, and half of that is
    // 200 to the left. The other figures are OutQuad at half time: 0.75 when rising from 0, 0.25
    // when falling from 1.
    EXPECT_NEAR(root->Find("Pages")->AnchoredPosition().x, -200, 1e-2);
    EXPECT_NEAR(root->Find("Bar")->Get<Image>()->fillAmount, 0.75f, 1e-3);
    EXPECT_NEAR(image->fillAmount, 0.25f, 1e-3);
    // The recolouring ends after 6 frames with an alpha of 1, so the alpha read here is the
    // fade's.
    EXPECT_NEAR(image->color.a, 0.25f, 1e-3);
    EXPECT_EQ(image->color.g, 0);
}

} // namespace
} // namespace Tarnwick::Brennova
