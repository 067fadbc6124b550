/*
 * Drives buttons, toggles, sliders and scroll views with simulated touches and checks what they
 * report and show. Build spawns a canvas from a piece of YAML and subscribes to the buttons below
 * it, so each click adds a name that TakeClicks hands over and forgets. The tests then touch the
 * screen by position, mostly at Middle, where children without a place of their own are centred.
 * ScrollTest builds a list inside a pager on top of this, to see which of two nested views takes a
 * drag. The game speed is 0 throughout, so whatever moves has to follow real time.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every event that reaches it.
class Listener final : public Selectable, public IPointerExitHandler, public IPointerClickHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
    // Records how far the finger went in all since the press, not since the last move: moves to
    // 200 and then 500 give "end 500".
    void OnEndDrag(const PointerEvent& event) override { heard.push_back(fmt::format("end {}", event.Travel().x)); }
    void OnSelect() override { heard.push_back("select"); }
    void OnDeselect() override { heard.push_back("deselect"); }

    std::vector<std::string> heard;
};

/// Every test here runs with the game paused.
class ControlsTest : public GameTest {
protected:
    static constexpr Vec2 Middle{540, 960};
    static constexpr Vec2 Nowhere{5, 5};

    // The text is put straight after "children:", so it must begin with a space for a list on the
    // same line or with a line break for an indented one. YAML would otherwise not read the colon
    // as the end of a key.
    void Build(const std::string& children) {
        Time::SetSpeed(0);
        canvas = Spawn("components: {Canvas: {}}\nchildren:" + children);
        Step();
        // Covers only the buttons that exist now; one added later leaves no clicks. The name is
        // copied, so a click can be noted without going back to the button.
        for (const Ref<Button>& button : canvas->GetAllBelow<Button>()) {
            button->Clicked.Subscribe(canvas, [this, name = button->GetObject()->Name()] { clicks.push_back(name); });
        }
    }

    template <class T> Ref<T> At(std::string_view path) { return canvas->Find(path)->Get<T>(); }
    Vec2 CenterOf(std::string_view path) { return canvas->Find(path)->WorldRect().Center(); }
    // Empties the list as it returns it, so each expectation sees only the clicks since the one
    // before.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

    Ref<Object> canvas;
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, ButtonSinksUnderTheFingerAndClicksOnlyWhenReleasedOnIt) {
    Build(" [{name: Go, from: ui/button}]");
    const Ref<Image> image = At<Image>("Go");

    TouchDown(Middle);
    EXPECT_EQ(image->ShownSprite().Name(), "ui/button_orange_pressed");
    TouchMove(Nowhere);
    EXPECT_EQ(image->ShownSprite().Name(), "ui/button_orange");
    TouchUp();
    EXPECT_THAT(TakeClicks(), IsEmpty());

    TouchDown(Middle);
    // Still on the button, so a finger that wanders inside it keeps its click, unlike the one
    // above that left it.
    TouchMove(Middle + Vec2(100, 0));
    TouchUp();
    EXPECT_THAT(TakeClicks(), ElementsAre("Go"));
    EXPECT_EQ(image->ShownSprite().Name(), "ui/button_orange");

    At<Button>("Go")->interactable = false;
    Tap(Middle);
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_EQ(image->ShownSprite().Name(), "ui/button_grey");
    // Not being interactable stops touches only; a click made by code still arrives.
    At<Button>("Go")->Click();
    EXPECT_THAT(TakeClicks(), ElementsAre("Go"));
}

TEST_F(ControlsTest, ContentListenersOutliveClearingAndDoNotSilenceTheOthers) {
    Build(" [{from: ui/popup}]");
    const Ref<Object> popup = canvas->Find("Popup");
    const Vec2 close = CenterOf("Popup/Frame/CloseButton");

    // The tap lands 64 pixels beside the centre of the close button. The popup's own listener
    // hides it and the one from Build notes the click, so neither keeps the other from running.
    Tap(close + Vec2(64, 0));
    EXPECT_FALSE(popup->IsActiveSelf()) << "the padding takes touches";
    EXPECT_THAT(TakeClicks(), ElementsAre("CloseButton"));

    popup->SetActive(true);
    // Clear drops the listeners added by code. The one that came with the content has to stay, or
    // the popup could not be closed any more.
    At<Button>("Popup/Frame/CloseButton")->Clicked.Clear();
    Tap(close);
    EXPECT_FALSE(popup->IsActiveSelf());
}

TEST_F(ControlsTest, TappableSaysWhatATouchDoes) {
    // Later children lie on top, so a shade after the button blocks it and a label does not. A
    // canvas of its own changes that order: with order 1 the button rises above the shade, and a
    // shade with a canvas covers even a button that comes after it. In the last row the clip
    // reaches 45 from its centre and the button sits at 60, outside it.
    const std::pair<std::string, bool> cases[] = {
        {"[{from: ui/button}, {from: ui/label}]", true},
        {"[{from: ui/button}, {from: ui/shade}]", false},
        {"[{from: ui/button}, {from: ui/shade, components: {CanvasGroup: {blocksRaycasts: false}}}]", true},
        {"[{from: ui/button, components: {Canvas: {order: 1}}}, {from: ui/shade}]", true},
        {"[{from: ui/shade, components: {Canvas: {}}}, {from: ui/button}]", false},
        {"[{from: ui/button, set: {Button.enabled: false}}]", false},
        {"[{from: ui/button, scale: 0}]", false},
        {"[{components: {CanvasGroup: {interactable: false}}, children: [{from: ui/button}]}]", false},
        {"[{rect: {size: 90}, components: {RectClip: {}}, children: [{from: ui/button, rect: {at: 60}}]}]", false},
    };
    for (const auto& [children, isReached] : cases) {
        SCOPED_TRACE(children);
        // Each case needs a fresh game, or the objects of the one before would still lie under the
        // finger.
        Restart();
        Build(" " + children);
        Object& button = *FindInScene("Button");
        EXPECT_EQ(Pointer::IsTappable(button), isReached);
        Tap(button.WorldRect().Center());
        // The flag counts as 1 or 0 here, so a real tap must give exactly one click where
        // IsTappable says yes and none where it says no.
        EXPECT_EQ(TakeClicks().size(), isReached);
    }
}

TEST_F(ControlsTest, APressOutlivesItsObject) {
    Build(" [{name: Behind, from: ui/button}, {name: Doomed, from: ui/button}, {name: Shy, from: ui/button}]");
    const Ref<Object> shy = canvas->Find("Shy");

    // The three buttons lie on top of each other and the last one, Shy, gets the touch. Hidden in
    // the middle of the press, it must not come back still pressed.
    TouchDown(Middle);
    shy->SetActive(false);
    TouchUp();
    shy->SetActive(true);
    EXPECT_FALSE(shy->Get<Button>()->IsPressed());
    shy->SetActive(false);

    TouchDown(Middle);
    // With Shy hidden the press belongs to Doomed. Once that is gone the finger is over Behind,
    // which must not get a click from a press that began elsewhere.
    canvas->Find("Doomed")->Destroy();
    TouchMove(Middle + Vec2(40));
    TouchMove(Middle);
    TouchUp();
    EXPECT_THAT(TakeClicks(), IsEmpty());

    Tap(Middle);
    EXPECT_THAT(TakeClicks(), ElementsAre("Behind"));
}

TEST_F(ControlsTest, HandlersHearTapsDragsAndTheFocus) {
    // The icon takes the touch and has no handlers, so what the card hears has come up from its
    // child.
    Build(" [{name: Card, from: ui/panel, children: [{from: ui/icon, set: {Image.raycastTarget: true}}]}]");
    const Ref<Listener> card = canvas->Find("Card")->Add<Listener>();
    const auto heard = [&] { return std::exchange(card->heard, {}); };

    TouchDown(Middle);
    // One pixel short of the threshold, so the touch still counts as a tap. The focus arrives
    // between "up" and "click", and "exit" comes last because a lifted finger is over nothing.
    TouchMove(Middle + Vec2(Pointer::DragThreshold - 1, 0));
    TouchUp();
    EXPECT_THAT(heard(), ElementsAre("down", "up", "select", "click", "exit"));
    EXPECT_EQ(Selection::Current(), card->GetObject());

    Tap(Nowhere);
    EXPECT_THAT(heard(), ElementsAre("deselect"));
    EXPECT_FALSE(Selection::Current());

    TouchDown(Middle);
    // Past the threshold the press becomes a drag, with neither click nor focus at its end. At 500
    // the finger has left the card, which still hears the drag to its end.
    TouchMove(Middle + Vec2(200, 0));
    TouchMove(Middle + Vec2(500, 0));
    TouchUp();
    EXPECT_THAT(heard(), ElementsAre("down", "begin", "drag", "exit", "drag", "up", "end 500"));
}

TEST_F(ControlsTest, TogglesOfAGroupAreExclusive) {
    // The anchor holds the common parts of a switch, and keys written beside a merge replace the
    // merged ones. "On" is quoted because YAML 1.1 reads the bare word as a boolean. A carries the
    // group and starts switched on, and B joins it through its path.
    Build(R"(
  - &switch
    name: Alone
    rect: {at: [0, 300], size: 100}
    components: {Image: {}, Toggle: {whenOn: ./On}}
    children: [name: "On"]
  - <<: *switch
    name: A
    rect: {size: 100}
    components: {Image: {}, ToggleGroup: {}, Toggle: {whenOn: ./On, group: ., isOn: true}}
  - name: B
    <<: *switch
    rect: {at: [0, -300], size: 100}
    set: {Toggle.group: ../A, Toggle.onValueChanged: [{target: ../Page, call: Object.SetActive}]}
  - {name: Page, active: false})");
    std::vector<std::string> changes;
    for (const std::string name : {"Alone", "A", "B"}) {
        At<Toggle>(name)->ValueChanged.Subscribe(
            canvas, [&changes, name](bool isOn) { changes.push_back(name + (isOn ? " on" : " off")); });
    }

    for (const char* name : {"Alone", "Alone", "A", "B", "B"}) {
        Tap(CenterOf(name));
    }
    // Alone may be switched off again. Tapping A or B while it is on changes nothing, so five taps
    // give four changes, and the old choice goes off before the new one comes on.
    EXPECT_THAT(changes, ElementsAre("Alone on", "Alone off", "A off", "B on"));
    for (const char* path : {"Page", "B/On"}) {
        EXPECT_TRUE(canvas->Find(path)->IsActiveSelf()) << path;
    }
    EXPECT_FALSE(canvas->Find("A/On")->IsActiveSelf());
}

TEST_F(ControlsTest, SliderFollowsTheFingerAndKeepsItsRange) {
    Build(" [{from: ui/slider, set: {Slider.interactable: true, Image.raycastTarget: true}}]");
    const Ref<Slider> slider = At<Slider>("Slider");

    TouchDown(Middle);
    EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.5f);
    // Far below the slider, but the drag goes on, and past its right end the value stops at 1.
    TouchMove({1070, 100});
    TouchUp();
    EXPECT_EQ(slider->value, 1);

    // NaN fails every ordered comparison, so an ordinary clamp would let it through to the fill.
    slider->value = std::nanf("");
    Step();
    EXPECT_EQ(slider->fill->fillAmount, 0);
}

class ScrollTest : public ControlsTest {
protected:
    /// A list of 800 pixels, with 2000 of content, on the first of two pages.
    void SetUp() override {
        ControlsTest::SetUp();
        // The strip is 2160 wide behind a view of 1080, so the pager can move by 1080. The list
        // shows 800 of 2000 pixels and can move by 1200. The expected shares come from these two
        // distances.
        Build(R"(
  - name: Pages
    rect: stretch
    components: {ScrollView: {content: ./Strip, horizontal: true, vertical: false}}
    children:
      - name: Strip
        rect: {anchor: stretch-left, pivot: left, size: [2160, 0]}
        components: {RowLayout: {}}
        children:
          - from: ui/scroll_list
            rect: {size: [1080, 800]}
            set:
              Content.ColumnLayout.padding: 0
              Content.children: [{name: Item, from: ui/button, rect: {size: 2000}}]
          - {name: Second, rect: {size: [1080, 800]}})");
        pages = At<ScrollView>("Pages");
        list = At<ScrollView>("Pages/Strip/List");
    }

    // Spreads the way evenly over the frames, so fewer frames mean a faster finger. It stays down
    // at the end, and the caller decides whether to hold it still or release it at speed.
    void Slide(Vec2 by, int frames) {
        TouchDown(Middle);
        for (int frame = 1; frame <= frames; ++frame) {
            TouchMove(Middle + by * static_cast<float>(frame) / static_cast<float>(frames));
        }
    }

    Ref<ScrollView> pages;
    Ref<ScrollView> list;
};

TEST_F(ScrollTest, ADragGoesToTheViewOfItsAxisAndIsNoClick) {
    Slide({20, 300}, 10);
    // Holding still before the release takes the speed away, so no glide blurs the numbers. The
    // list starts at its top, 1, and 300 of 1200 pixels bring it to 0.75. The 20 pixels sideways
    // must not reach the pager.
    Play(0.5f);
    TouchUp();
    Play(1);
    EXPECT_NEAR(list->NormalizedPosition().y, 0.75f, 0.001f);
    EXPECT_EQ(pages->NormalizedPosition().x, 0);

    // Mostly sideways now, so the pager takes it: 270 of 1080 is 0.25, and the list stays where it
    // was.
    Slide({-270, 20}, 10);
    Play(0.5f);
    TouchUp();
    EXPECT_NEAR(list->NormalizedPosition().y, 0.75f, 0.001f);
    EXPECT_NEAR(pages->NormalizedPosition().x, 0.25f, 0.001f);
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_FALSE(Selection::Current());

    Tap(Middle);
    EXPECT_THAT(TakeClicks(), ElementsAre("Item"));
}

TEST_F(ScrollTest, AFlickGlidesOnAndAnOverstretchSpringsBack) {
    Slide({0, -300}, 10);
    // A content that simply followed the finger would reach 1 + 300 / 1200 = 1.25. It has to stay
    // below that, because it resists being pulled past its end.
    EXPECT_GT(list->NormalizedPosition().y, 1.05f);
    EXPECT_LT(list->NormalizedPosition().y, 1.25f);
    TouchUp();
    Play(1);
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);

    // The drag itself covers only 390 of the 1200 pixels. Its speed at the release must carry the
    // list the rest of the way, and the end must stop it.
    Slide({0, 390}, 4);
    TouchUp();
    Play(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
}

TEST_F(ScrollTest, CodeSetsThePositionAndAViewThatIsOffOnlyClips) {
    std::vector<float> reported;
    pages->ValueChanged.Subscribe(canvas, [&](Vec2 position) { reported.push_back(position.x); });
    pages->SetHorizontalPosition(1);
    Step(3);
    // Three frames at the new position give a single report.
    EXPECT_THAT(reported, ElementsAre(1));
    EXPECT_EQ(CenterOf("Pages/Strip/Second"), Middle);

    pages->SetHorizontalPosition(0);
    Slide({0, 120}, 2);
    // The drag has reached 120 of 1200 pixels, which is 0.9. Turning the view off ends it, so the
    // move to 300 counts for nothing and no glide follows when the view is back on.
    list->SetEnabled(false);
    TouchMove(Middle + Vec2(0, 300));
    TouchUp();
    list->SetEnabled(true);
    Play(1);
    EXPECT_NEAR(list->NormalizedPosition().y, 0.9f, 0.001f);

    list->SetEnabled(false);
    // The list reaches 400 pixels below the middle and its button much further. The part hidden at
    // 450 must not take touches, even while the view is off.
    Tap(Middle - Vec2(0, 450));
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

} // namespace
} // namespace Tarnwick::Brennova
