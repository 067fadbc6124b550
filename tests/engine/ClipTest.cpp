/*
 * Plays keyframe clips on spawned objects, through a ClipPlayer directly or through an Animator's
 * states, and checks the values that arrive in transforms, components and the hooks of a small
 * Lamp component. Keys and events are given as paths in YAML; Step then moves time on by sixtieths
 * of a second, so a key at 0.5 is reached after 30 steps. Mistakes in the YAML throw while
 * spawning, whereas a wrong clip or parameter name given at run time is reported as an error and
 * the test collects it with TakeErrors.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Component {
    // Clips reach a field by the name given here. The notes are left out, so only the Note action
    // can change them.
    void Describe(Fields& fields) override { fields("power", power)("color", color)("sprite", sprite)("name", name); }
    void Expose(Actions& actions) override { actions("Note", this, &Lamp::Note); }
    void Note(int number) { notes.push_back(number); }

    // The value that must come back whenever an animator leaves a state that animated it.
    float power = 5;
    Color color;
    Sprite sprite;
    std::string name;
    std::vector<int> notes;
};

class ClipTest : public GameTest {
protected:
    void RegisterExtras(Registry& registry) override { registry.Add<Lamp>(); }

    // Rest is the starting state. Transitions without a 'from' apply in whatever state the
    // animator is, so Hit can interrupt itself and Speed can interrupt Hit. Hit lasts 0.5 seconds,
    // up to its last key, and then goes on to Rest by itself.
    static Ref<Animator> SpawnAnimator() {
        return Spawn(R"(
children: [{name: Shadow}]
components:
  Lamp:
  Animator:
    states:
      Rest:
      Hit: {clip: {keys: {Shadow.x: [[0, 1], [0.5, 2]]}}, next: Rest}
      Rise: {clip: {keys: {Lamp.power: [[0, 0], [1, 1, Linear]]}}, offset: Offset}
      Fast:
    transitions:
      - {trigger: Hit, to: Hit}
      - {from: Hit, trigger: Reset, to: Rest}
      - {from: Rest, when: Rising, to: Rise}
      - {from: Rise, unless: Rising, to: Rest}
      - {when: Speed, above: 2, to: Fast})")
            ->Get<Animator>();
    }
};

TEST_F(ClipTest, ACopyDrivesItsOwnObjectsFromTheFirstMoment) {
    const Ref<Object> original = Spawn(R"(
active: false
components:
  Lamp:
  ClipPlayer:
    playOnEnable: Glow
    clips:
      Glow:
        keys:
          scale: [[0, 0], [1, [2, 4], Linear]]
          Lamp.color.alpha: [[0.25, 0], [0.75, 1]]
          A/B.y: [[0, 0], [1, 8, InQuad]]
          A/B.Lamp.color: [[0, "#000000"], [1, "#FF0000"]]
          A/B.Lamp.sprite: [[0, icons/chevron_right], [0.6, fx/meteor, OutBack]]
          A.active: [[0, false], [0.5, true]]
children:
  - {name: A, children: [{name: B, position: [3, 3], components: {Lamp: }}]})");
    const Ref<Object> copy = Instantiate(original);
    const Ref<Lamp> inner = copy->Find("A/B")->Get<Lamp>();
    // Enabling applies the first frame at once, before a step: the scale is 0, and alpha already
    // has the value of its first key although that key lies at 0.25.
    copy->SetActive(true);
    EXPECT_EQ(copy->LocalScale(), Vec2(0));
    EXPECT_EQ(copy->Get<Lamp>()->color, (Color{1, 1, 1, 0}));
    EXPECT_FALSE(inner->IsActiveAndEnabled());
    Step(30);
    // Half way through: linear scale gives (1, 2), and InQuad gives y = 8 * 0.5 * 0.5 = 2 while
    // the unanimated x stays 3. The sprite cannot be blended, so it changes only at its key at
    // 0.6, which the next 10 steps pass.
    EXPECT_LT(glm::distance(copy->LocalScale(), Vec2(1, 2)), 1e-4);
    EXPECT_LT(glm::distance(inner->GetObject()->LocalPosition(), Vec2(3, 2)), 1e-4);
    EXPECT_NEAR(inner->color.r, 0.5f, 1e-4);
    EXPECT_EQ(inner->sprite.Name(), "icons/chevron_right");
    EXPECT_TRUE(inner->IsActiveAndEnabled());
    Step(10);
    EXPECT_EQ(inner->sprite.Name(), "fx/meteor");
    // The clip must outlive some of its targets: it runs to its end at 60 steps and still sets the
    // scale.
    copy->Find("A")->Destroy();
    Step(20);
    EXPECT_FALSE(copy->Get<ClipPlayer>()->IsPlaying());
    EXPECT_EQ(copy->LocalScale(), Vec2(2, 4));
    EXPECT_EQ(original->LocalScale(), Vec2(1));
}

TEST_F(ClipTest, EventsComeOnceEachTimeRoundAndMayChangeTheClip) {
    const Ref<Object> object = Spawn(R"(
components:
  Lamp:
  ClipPlayer:
    clips:
      Round: {loop: true, events: [[0, {call: Lamp.Note, with: 1}], [0.5, {call: Lamp.Note, with: 2}]]}
      Cut:
        realTime: true
        events: [[0.1, {call: ClipPlayer.Play, with: Round}], [0.1, {call: Lamp.Note, with: 9}]])");
    const Ref<ClipPlayer> player = object->Get<ClipPlayer>();
    // Cut runs on real time and so reaches its events while the game stands still. Its first event
    // switches to Round, after which its second one at the same moment must not come: 9 is missing
    // from the notes.
    Time::SetSpeed(0);
    player->Play("Cut");
    Step(20);
    EXPECT_TRUE(player->IsPlaying());
    Time::SetSpeed(1);
    Step(20);
    // Playing the clip that is already on does not start it over. Round has run 20 / 60 = 0.333
    // seconds, and one step at speed 50 adds 0.833. The total of 1.167 passes two rounds of 0.5,
    // giving 1, 2, 1, 2 and the 1 that opens the third.
    player->Play("Round");
    Time::SetSpeed(50);
    Step();
    EXPECT_THAT(object->Get<Lamp>()->notes, ElementsAre(1, 2, 1, 2, 1));
    player->Play("Rund");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip 'Rund'")));
}

TEST_F(ClipTest, MistakesAreReportedAtTheirLine) {
    const std::pair<std::string, std::string> mistakes[]{
        {"ClipPlayer: {clips: {A: {keys: {Nobody.x: [[0, 1]]}}}}", "nothing to animate at 'Nobody.x'"},
        {"ClipPlayer: {clips: {A: {keys: {Lamp.name: [[0, 1]]}}}}", "nothing to animate at 'Lamp.name'"},
        {"ClipPlayer: {clips: {A: {keys: {Lamp.power: [[0, much]]}}}}", "found 'much'"},
        {"ClipPlayer: {clips: {A: {keys: {x: [[1, 0], [0.5, 1]]}}}}", "a time of 1 or later"},
        {"ClipPlayer: {clips: {A: {keys: {x: [[0, 0, Fast]]}}}}", "one of Linear"},
        {"ClipPlayer: {clips: {A: {length: 1, keys: {x: [[2, 0]]}}}}", "a length of 2"},
        {"ClipPlayer: {clips: {A: {loop: true}}}", "a length"},
        {"ClipPlayer: {clips: {A: {events: [[0, {call: Lamp.Nope}]]}}}", "no operation 'Lamp.Nope'"},
        {"ClipPlayer: {playOnEnable: A}", "no clip 'A'"},
        {"Animator: {states: {A: {next: B}}}", "no state 'B'"},
        {"Animator: {states: {A: {clip: {keys: {z: [[0, 1]]}}}}}", "nothing to animate at 'z'"},
        {"Animator: {states: {A: {}}, transitions: [{to: A}]}", "expected a trigger"},
    };
    for (const auto& [entry, message] : mistakes) {
        const std::string yaml = "components:\n  Lamp:\n  " + entry;
        EXPECT_THAT([&] { Spawn(yaml); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":3:"), HasSubstr(message))));
    }
}

TEST_F(ClipTest, TriggersActAtOnceAndLeavingAStateRestoresWhatItChanged) {
    const Ref<Animator> animator = SpawnAnimator();
    const Ref<Object> shadow = animator->GetObject()->Find("Shadow");
    // The animator found Shadow when it was spawned, so moving it elsewhere in the hierarchy must
    // not break the clip.
    shadow->SetParent(nullptr);
    shadow->SetLocalPosition({7, 0});
    // Rest has no transition for Reset, and the trigger must not be kept: a remembered one would
    // end Hit as soon as it began.
    animator->SetTrigger("Reset");
    animator->SetTrigger("Hit");
    Step(20);
    // Entering Hit again restarts it, so x is back at 1 and the full 30 steps are due. The value
    // restored at the end is the 7 from before the first Hit, not one that the clip had set.
    animator->SetTrigger("Hit");
    EXPECT_EQ(shadow->LocalPosition().x, 1);
    Step(29);
    EXPECT_EQ(animator->StateName(), "Hit");
    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_EQ(shadow->LocalPosition().x, 7);
    animator->SetTrigger("Hti");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no parameter 'Hti'")));
}

TEST_F(ClipTest, BoolsAndFloatsHoldAStateAlsoAcrossHiding) {
    const Ref<Animator> animator = SpawnAnimator();
    const Ref<Object> object = animator->GetObject();
    const float& power = object->Get<Lamp>()->power;
    animator->SetFloat("Offset", 0.25f);
    animator->SetBool("Rising", true);
    EXPECT_EQ(power, 0.25f);
    // Long enough to pass the end of the one-second clip, whose last value then holds because Rise
    // has no next state.
    Play(2);
    EXPECT_EQ(power, 1);
    // Hiding gives the lamp its own power back; showing it enters Rise again at its offset of
    // 0.25.
    object->SetActive(false);
    EXPECT_EQ(power, 5);
    object->SetActive(true);
    EXPECT_EQ(power, 0.25f);

    // Parameters set while hidden still count once the object is shown. Speed 2 is not above 2, so
    // Hit stays until 3 arrives.
    object->SetActive(false);
    animator->SetBool("Rising", false);
    animator->SetTrigger("Hit");
    object->SetActive(true);
    animator->SetFloat("Speed", 2);
    EXPECT_EQ(animator->StateName(), "Hit");
    EXPECT_EQ(power, 5);
    animator->SetFloat("Speed", 3);
    EXPECT_EQ(animator->StateName(), "Fast");
}

} // namespace
} // namespace Tarnwick::Brennova
