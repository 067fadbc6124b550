/*
 * Builds small scenes from YAML text and drives the view components in them by calls and by
 * playing game time. The scenes hold only what a test needs, and names such as ./View or .. refer
 * to objects relative to the one that holds the component. Timed behaviour is checked shortly
 * before and shortly after the moment it is due, so the durations passed to Play matter together
 * with the delays in the YAML.
 */
#include "core/startup/FTUEAnimHandler.h"
#include "core/view/CoreMessageView.h"
#include "core/view/UIManager.h"
#include "core/view/ViewAnimationHandler.h"
#include "core/view/Widgets.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NotingView : Core::UI::ViewBase {
    // Keeps the values in call order, so a test can also see a call that should not have come.
    std::vector<bool> shows;
    void OnShow(bool value) override { shows.push_back(value); }
};

// Adds nothing, so that a lookup by base class and one by exact class can be told apart.
struct DerivedView final : NotingView {};

class ViewTest : public GameTest {
    // The YAML can name these two components only after they are registered.
    void RegisterExtras(Registry& registry) override { registry.Add<NotingView, DerivedView>(); }
};

TEST_F(ViewTest, AViewIsFoundUnderItsOwnClassAlone) {
    const auto views = Spawn(R"(
components: {UIManager: {_views: [./View]}}
children: [{name: View, active: false, components: {DerivedView: {}}}])")
                           ->Get<Manager::UI::UIManager>();
    // The manager files a view under its exact class, so asking for the base finds nothing. The
    // view is found below although its object is inactive.
    EXPECT_FALSE(views->GetView<NotingView>());
    views->GetView<DerivedView>()->Show(false);
    EXPECT_THAT(views->GetView<DerivedView>()->shows, ElementsAre(false));

    // Both paths lead to the same view, which already counts as two of one class. After the error
    // neither is available.
    const Ref<Object> twice = Spawn("components: {NotingView: {}, UIManager: {_views: [., .]}}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("two views")));
    EXPECT_FALSE(twice->Get<Manager::UI::UIManager>()->GetView<NotingView>());
}

TEST_F(ViewTest, AClosingViewPlaysItsClipAndHidesAfterTheDelayUnlessOpenedAgain) {
    const Ref<Object> view = Spawn(R"(
active: false
components:
  NotingView: {}
  ClipPlayer: {}
  ViewAnimationHandler:
    _delay: 1
    _animation: .
    _openClip: {keys: {x: [[0, 0], [0.2, 5]]}}
    _closeClip: {keys: {x: [[0, 5], [0.2, -5]]}})");
    // Each turn comes after 0.4 seconds, within the delay of 1, so opening again has to cancel the
    // pending hide.
    for (const auto& [isOpening, x] : {std::pair(true, 5.0f), std::pair(false, -5.0f), std::pair(true, 5.0f)}) {
        view->Get<ViewAnimationHandler>()->PlayAnim(isOpening);
        Play(0.4f);
        EXPECT_TRUE(view->IsActiveSelf());
        EXPECT_FLOAT_EQ(view->Position().x, x);
    }
    // Now 0.7 seconds have passed since the last opening but 1.1 since the closing, so a hide that
    // was not cancelled would have struck.
    Play(0.3f);
    EXPECT_TRUE(view->IsActiveSelf());

    view->Get<ViewAnimationHandler>()->PlayAnim(false);
    Play(0.9f);
    EXPECT_TRUE(view->IsActiveSelf());
    Play(0.2f);
    EXPECT_FALSE(view->IsActiveSelf());
    // Four calls give three entries, because the closing that was cancelled never reported a hide.
    EXPECT_THAT(view->Get<NotingView>()->shows, ElementsAre(true, true, false));
}

TEST_F(ViewTest, EachToastMessageStaysItsWholeTime) {
    const Ref<Object> toast = Spawn(R"(
components: {CoreMessageView: {_delay: 2, _message: ./Toast, _messageText: ./Toast}}
children: [{name: Toast, components: {Label: {}}}])")
                                  ->Child(0);
    EXPECT_FALSE(toast->IsActiveSelf());
    for (const char* message : {"bir", "iki"}) {
        CoreMessageView::Instance()->PlayMessage(message);
        EXPECT_TRUE(toast->IsActiveSelf());
        EXPECT_EQ(toast->Get<Label>()->text, message);
        // The second message starts at 1.05 and is due to end at 3.05. After the loop it is 2.1,
        // past the end of the first message at 2, whose timer must not hide the second. One more
        // second leads to 3.1.
        Play(1.05f);
    }
    EXPECT_TRUE(toast->IsActiveSelf());
    EXPECT_EQ(toast->Get<Label>()->text, "iki");
    Play(1);
    EXPECT_FALSE(toast->IsActiveSelf());
    EXPECT_EQ(toast->Get<Label>()->text, "");
}

TEST_F(ViewTest, APanelShownAgainResetsItsTabsAndPlaysItsEntrance) {
    const Ref<Object> panel = Spawn(R"(
components:
  ToggleGroup: {}
  ToggleGroupInitializer: {defaultToggle: ./First}
  PanelAnimController: {}
  Animator: {states: {Rest: {}, Enter: {}}, transitions: [{trigger: Play, to: Enter}]}
children:
  - {name: First, components: {Toggle: {group: ..}}}
  - name: Second
    components:
      Label: {}
      FontColorChanger: {Selected: gold, Disabled: grey, Text: .}
      Toggle: {group: .., onValueChanged: [{call: FontColorChanger.ToggleValueChanged}]})");
    const Ref<Object> second = panel->Find("Second");
    // Moves the tabs and the animator away from their starting state, so that the reset after
    // showing the panel again can be seen.
    second->Get<Toggle>()->SetIsOn(true);
    EXPECT_EQ(second->Get<Label>()->color, ParseColor("gold"));
    panel->Get<Animator>()->Play("Rest");

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(panel->Find("First")->Get<Toggle>()->IsOn());
    EXPECT_EQ(second->Get<Label>()->color, ParseColor("grey"));
    EXPECT_EQ(panel->Get<Animator>()->StateName(), "Enter");

    // This toggle names no group, so the group beside it does not count it as its own.
    Spawn("components: {ToggleGroup: {}, Toggle: {}, ToggleGroupInitializer: {defaultToggle: .}}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Toggle group doesn't contain the default toggle specified."));
}

TEST_F(ViewTest, ATutorialsEndClipReportsItsStepAndRemovesTheFinger) {
    const auto finger = Spawn(R"(
components:
  ClipPlayer: {}
  FTUECompleteHandler: {}
  FTUEAnimHandler:
    endClip:
      events: [[0.1, {call: FTUEAnimHandler.AnimFinishedEvent, with: 3}], [0.2, {call: FTUEAnimHandler.SelfDestroy}]])")
                            ->Get<FTUEAnimHandler>();
    std::vector<int> finished;
    // The subscription belongs to the whole run and not to the finger, which removes itself 0.2
    // seconds into the clip.
    finger->AnimFinished.Subscribe(Owner::WholeRun(), [&](int step) { finished.push_back(step); });
    finger->PlayAnimEnd();
    Play(0.3f);
    EXPECT_THAT(finished, ElementsAre(3));
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(finger);
    EXPECT_EQ(Preferences::GetInt("IsFTUECompleted"), 1);
}

} // namespace
} // namespace Tarnwick::Brennova
