/*
 * Tests the playtest console, which takes text commands and answers in JSON, and the bot that
 * plays through strategies. SetUp builds one screen with free, covered and hidden objects and
 * notes button clicks by name in clicks. Tests send lines through Ask or let a Bot move, then
 * compare the answers, the frame count and the clicks.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "playtest/Console.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::SizeIs;

class PlaytestTest : public GameTest {
protected:
    void SetUp() override {
        // The restart comes after the option so that the game starts with it. The fixed height
        // gives the tests exact numbers: a touch 31 from the top is 2000 - 31 = 1969 from the
        // bottom.
        options.screenHeight = 2000;
        Restart();
        Spawn(R"(
name: Screen
components: {Canvas: {}}
children:
  - {name: Let Go, rect: {at: [0, -300], size: 100}, components: {Image: {}, Button: {}}}
  - name: Covered
    rect: {at: [0, 300], size: 100}
    components: {Image: {}, Button: {}}
    children: [{name: Go, rect: stretch, components: {Label: {text: Sığmayacak kadar uzun bir yazı}}}]
  - {name: Cover, rect: {at: [0, 300], size: 100}, components: {Image: {}}}
  - {name: Go, rect: {anchor: top-left, pivot: top-left, at: [10, -20], size: [200, 100]}, components: {Image: {}, Button: {}}}
  - {name: Hidden, active: false, children: [{name: Go}]})");
        for (const Ref<Button>& button : FindAllInScene<Button>()) {
            button->Clicked.Subscribe(button, [this, button] { clicks.push_back(button->GetObject()->Name()); });
        }
        Step();
    }

    Json Ask(const std::string& line) { return Json::parse(Console(*this).Answer(line)); }

    std::vector<std::string> clicks;
};

TEST_F(PlaytestTest, LookListsTheActiveObjectsFromTheTopLeft) {
    const Json objects = Ask("look")["objects"];
    // Screen, Let Go, Covered, the label Go, Cover and Screen/Go, in tree order. Hidden and its
    // child are inactive and left out.
    ASSERT_THAT(objects, SizeIs(6));
    EXPECT_EQ(objects[5], Json::parse(R"({"path": "Screen/Go", "components": ["Image", "Button"],
                                          "rect": [10, 20, 200, 100], "tappable": true})"));
    EXPECT_EQ(objects[2]["tappable"], false);
    EXPECT_EQ(objects[3]["text"], "Sığmayacak kadar uzun bir yazı");
    EXPECT_EQ(objects[3]["clipped"], true);
}

TEST_F(PlaytestTest, TouchesTakeTheRealPathAndOneFrameEach) {
    const std::uint64_t before = Time::Frame();
    for (const char* line : {"down 20 30", "move 22 31", "up", "key space", "key 1", "run 0.5"}) {
        EXPECT_EQ(Ask(line), Json::parse(R"({"scene": "", "speed": 1, "errors": []})")) << line;
    }
    // The three touches take one frame each, the two keys four together, and half a second thirty.
    EXPECT_EQ(Time::Frame() - before, 3 + 4 + 30);
    EXPECT_EQ(Input::TouchPosition(), Vec2(22, 1969));

    for (const char* line : {"tap Covered", "tap Let Go", "tap Go"}) {
        Ask(line);
    }
    // The first Go comes from the down, move and up above, which lie inside the rect of Screen/Go.
    // Covered adds nothing because Cover lies over it.
    EXPECT_THAT(clicks, ElementsAre("Go", "Let Go", "Go"));
}

TEST_F(PlaytestTest, AMalformedCommandIsAnsweredAndChangesNothing) {
    const std::uint64_t before = Time::Frame();
    for (const char* line : {"", "jump", "run", "run -1", "run nan", "run 1e30", "auto 1 2", "down 5", "down 5 x",
                             "up 1", "key", "key F13", "tap Hidden/Go", "look here", "shot", "\xff"}) {
        const Json answer = Ask(line);
        EXPECT_TRUE(answer.contains("error")) << line;
        EXPECT_THAT(answer["errors"], SizeIs(1)) << line;
    }
    EXPECT_EQ(Time::Frame(), before);
    // Well formed, but no file can be created below /dev/null, so the failure has to show in the
    // answer.
    EXPECT_THAT(Ask("shot /dev/null/shot.png")["errors"], SizeIs(1));
}

/// Holds a button for half a second, then taps the corner of the screen.
class ButtonHolder final : public Strategy {
public:
    ButtonHolder(Temperament& temperament, std::string path) : Strategy(temperament), _path(std::move(path)) {}

    bool IsInCharge() const override { return static_cast<bool>(Sight::Find(_path)); }

    Routine Move() override {
        co_await Gestures::Down(Sight::CenterOf(Sight::Find(_path)));
        // Real seconds pass even at speed 0, which the test below sets.
        co_await RealSeconds(0.5f);
        co_await Gestures::Up();
        co_await RealSeconds(0.5f);
        co_await Gestures::Tap(Vec2(0));
    }

private:
    std::string _path;
};

// The first strategy in charge makes the move, so Let Go gets its turn once Screen/Go is inactive.
Strategies TwoButtons(Temperament& temperament) {
    Strategies strategies;
    strategies.push_back(std::make_unique<ButtonHolder>(temperament, "Screen/Go"));
    strategies.push_back(std::make_unique<ButtonHolder>(temperament, "Let Go"));
    return strategies;
}

TEST_F(PlaytestTest, TheBotTakesOverInAnyStateAndHandsBackWithItsFingerUp) {
    Bot bot(*this, PlayStyle::Sensible, 1, TwoButtons);
    Time::SetSpeed(0);
    TouchDown({5, 5});
    // The time ends inside the half second hold, so this click comes from the bot lifting its
    // finger as it hands back.
    bot.Play(0.1f);
    EXPECT_THAT(clicks, ElementsAre("Go"));
    const Vec2 lastTouch = Input::TouchPosition();
    Play(2);
    EXPECT_EQ(Input::TouchPosition(), lastTouch) << "the move went on after the bot's time was up";

    Sight::Find("Screen/Go")->SetActive(false);
    EXPECT_TRUE(bot.PlayUntil([&] { return clicks.size() == 2; }, 2));
    EXPECT_THAT(clicks, ElementsAre("Go", "Let Go"));
}

} // namespace
} // namespace Tarnwick::Brennova
