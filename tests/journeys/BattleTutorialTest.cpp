/*
 * Plays the scripted first battle with a bot and with hand-made touches, and checks that unusual
 * play does not leave it stuck. A typical test opens a scene, lets the bot play until a given step
 * is current, does something odd there and then lets the bot carry on. Steps have to be asked for
 * in rising order within one battle, because the wait is for an exact number. Outcomes are read
 * from the scene, the stored completion flag and the list of sent events, which keeps growing
 * through a test. Content changes are made before the scene that should show them is opened.
 */
#include <fstream>
#include <sstream>

#include "core/runtime/TimeScale.h"
#include "core/startup/FTUECompleteHandler.h"
#include "playtest/Sight.h"
#include "playtest/bot/BattleTutorialStrategy.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/CastingStrategy.h"
#include "playtest/bot/PlacingStrategy.h"
#include "support/BattleTest.h"
#include "support/SentEvents.h"
#include "tutorial/battle/FTUEManager.h"
#include "units/unit/CharacterBehaviour.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleTutorialTest : public BattleTest {
protected:
    // The number of fighters that stand once both scripted cards are placed. Steps 6 and 7 are
    // checked against it.
    static constexpr int ScriptedFighters = 7;

    // Gives -1 when the scene has no FTUEManager, so a wait for a real step simply goes on while
    // scenes change or after the tutorial has stood down.
    static int StepNow() {
        const auto tutorial = FindInScene<FTUEManager>();
        return tutorial ? tutorial->CurrentStep() : -1;
    }
    // The steps are over, but the battle is not: the cover is gone while the Tutorial scene is
    // still open. The completion flag is set later, by the win.
    static bool IsTutorialOver() { return Scenes::CurrentName() == "Tutorial" && !FindInScene("HeaderCover"); }
    static bool IsMarkedComplete() { return Preferences::GetInt(FTUECompletedKey, 0) == 1; }
    static int FighterCount() { return std::ssize(FindAllInScene<Character::CharacterBehaviour>()); }
    static float ManaNow() { return Battle()->GetMana().CurrentMana(); }
    static Vec2 Hole() { return SpotlightOverlay::Current()->Hole().Center(); }
    static Vec2 SpellCell() { return FindInScene("SpellTarget")->Position(); }

    /// The tutorial's events without their prefixes, such as "begin 1 2".
    static std::string Progress() {
        // Cutting after the last underscore drops all that stands before it, so a name of the form
        // tutorial_..._2 leaves just 2. A step that is begun again shows up as a repeated number.
        std::vector<std::string> steps;
        for (const std::string& name : SentEventNames()) {
            if (name.starts_with("tutorial_")) {
                steps.push_back(name.substr(name.rfind('_') + 1));
            }
        }
        return fmt::to_string(fmt::join(steps, " "));
    }

    // Replaces the first occurrence only. If the text is not in the file, find gives npos and
    // replace throws std::out_of_range, so a test cannot go on unnoticed with unchanged content.
    void ChangeContent(const std::string& path, const std::string& before, const std::string& after) {
        std::ostringstream file;
        file << std::ifstream(options.contentFolder / path).rdbuf();
        std::string text = file.str();
        WriteContent(path, text.replace(text.find(before), before.size(), after));
    }
    void ForceSuccess() {
        ChangeContent("scenes/tutorial.yaml", "isForcedToSuccess: false", "isForcedToSuccess: true");
    }

    // Each call makes a new bot, seeded from options.seed. It throws instead of using ASSERT,
    // which would only leave this helper and let the calling test run on from the wrong step.
    void LetBotPlayUntil(const std::function<bool()>& condition, PlayStyle style = PlayStyle::Sensible) {
        if (!Bot(*this, style, options.seed).PlayUntil(condition, 400)) {
            throw std::runtime_error(fmt::format("The bot is stuck at step {}", StepNow()));
        }
    }
    // Returns as soon as the step is current, before anything is done in it. A step that has
    // already gone by is not matched again unless the tutorial starts over.
    void Reach(int step) {
        LetBotPlayUntil([step] { return StepNow() == step; });
    }
    // A lost battle ends in ResultState too, so it is the completion flag that proves the win.
    void WinTheBattle(PlayStyle style = PlayStyle::Sensible) {
        LetBotPlayUntil(&IsIn<Stage::State::ResultState>, style);
        EXPECT_TRUE(IsMarkedComplete());
    }
    // Drags whatever the spotlight shows to one fixed cell. The half second afterwards lets the
    // drop be accepted or refused before a test looks at the result.
    void DropInTheCorner() {
        Drag(Hole(), TouchToCover({{1, 0}}));
        Play(0.5f);
    }

    // About seven touches in ten start at a height of at most 350, the rest anywhere. Half are
    // taps and half are drags, and half of the drags move with a duration of 0. The braces of Vec2
    // make x be drawn before y, an order that plain function arguments would not promise.
    void TouchAtRandom(RandomSource& dice) {
        // Most of what can be touched is in the tray.
        const auto anywhere = [&](float height) { return Vec2{dice.Range(0.0f, 1080.0f), dice.Range(0.0f, height)}; };
        const Vec2 from = anywhere(dice.Value() < 0.7f ? 350 : Screen::Size().y);
        if (dice.Value() < 0.5f) {
            Tap(from);
        } else {
            TouchDown(from);
            TouchMove(anywhere(Screen::Size().y), dice.Value() < 0.5f ? 0 : dice.Range(0.0f, 0.8f));
            TouchUp();
        }
    }
};

TEST_F(BattleTutorialTest, ANewPlayerIsLedThroughEveryStepToTheMenu) {
    OpenScene("Bootstrap");
    Reach(13);
    // The scene is searched for the enemy within half a unit of the spell's cell. If there were
    // none, the check of its hit points below would prove nothing.
    Ref<Enemy::EnemyBehaviour> victim;
    for (const auto& enemy : Enemies()) {
        victim = glm::distance(enemy->GetObject()->Position(), SpellCell()) < 0.5f ? enemy : victim;
    }
    ASSERT_TRUE(victim && !victim->IsDead()) << "the spell needs an enemy on its cell";
    const float hitPoints = victim->HP();
    Reach(14);
    Play(0.5f);
    // A reference that has become empty counts as a hit as well, since the spell may have killed
    // the enemy and removed it.
    EXPECT_TRUE(!victim || victim->HP() < hitPoints);

    LetBotPlayUntil(&IsTutorialOver);
    EXPECT_EQ(Progress(), "begin 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 complete");
    EXPECT_THAT(SentAttributionTokens(), ElementsAre("qk3tm8", "pd5rxe"));
    // Finishing the steps is not enough to be marked complete. That is why quitting or losing from
    // here on begins the tutorial anew.
    EXPECT_FALSE(IsMarkedComplete());
    EXPECT_EQ(TimeScale::Scale(), 1);
    EXPECT_TRUE(FindInScene<PuzzleBlockHintManager>());
    EXPECT_TRUE(FindInScene<GridManager>()->isRotateAllowed);
    for (const char* control : {"PauseButton", "SpeedButton", "RefreshButton", "FightButton"}) {
        EXPECT_TRUE(Sight::IsTappable(Sight::Find(control))) << control;
    }

    WinTheBattle();
    EXPECT_EQ(LoadAsset<Level::Data::LevelRepoSO>("levels/repo").GetLevelProgress("1").WaveId, 5);
    LetBotPlayUntil([] { return Scenes::CurrentName() == "Menu"; });
}

TEST_F(BattleTutorialTest, APlayerWhoPlacesCarelesslyAndCastsNoMoreStillWins) {
    // The loop counts in options.seed itself because LetBotPlayUntil seeds its bot from there.
    for (options.seed = 1; options.seed <= 5; ++options.seed) {
        SCOPED_TRACE(options.seed);
        Restart();
        // The win of the previous round has set the flag to 1, and with that the tutorial would
        // stand down.
        Preferences::SetInt(FTUECompletedKey, 0);
        OpenScene("Tutorial");
        WinTheBattle(PlayStyle::Careless);
    }
}

TEST_F(BattleTutorialTest, ARefusedDropOrAWrongCastBringsItsStepBack) {
    OpenScene("Tutorial");
    // The same drop is refused at four steps, and neither the step nor the number of fighters may
    // change.
    for (const int step : {2, 3, 4, 5}) {
        Reach(step);
        const int fighters = FighterCount();
        DropInTheCorner();
        EXPECT_EQ(StepNow(), step);
        EXPECT_EQ(FighterCount(), fighters);
    }
    Reach(13);
    const float mana = ManaNow();
    // Aims one unit to the left of the right cell. The cast has to be refused without taking mana,
    // the game stays stopped, and a message is shown until the next step.
    Drag(Hole(), TouchToAimAt(SpellCell() - Vec2(1, 0)));
    Play(1);
    EXPECT_EQ(ManaNow(), mana);
    EXPECT_EQ(TimeScale::Scale(), 0);
    EXPECT_TRUE(Sight::Find("Toast/Message"));
    Reach(14);
    EXPECT_FALSE(Sight::Find("Toast/Message"));

    LetBotPlayUntil(&IsTutorialOver);
    // The steps begun twice are 2, 3, 5 and 13. The drop at step 4 changes nothing and does not
    // begin it again.
    EXPECT_EQ(Progress(), "begin 1 2 2 3 3 4 5 5 6 7 8 9 10 11 12 13 13 14 15 16 complete");
}

TEST_F(BattleTutorialTest, WhenForcedToSuccessAnyReleasePassesItsStep) {
    ForceSuccess();
    OpenScene("Tutorial");
    Reach(2);
    const float mana = ManaNow();
    DropInTheCorner();
    // Here the drop that is refused without forcing is accepted: fighters appear and the card's
    // mana cost is paid.
    EXPECT_EQ(FighterCount(), 3);
    EXPECT_EQ(ManaNow(), mana - FindInScene<PuzzleBlockManager>()->CurrentPuzzleBlock()->CharacterCard().ManaCost);
    // The second card is dropped where it belongs, which must not double it.
    Reach(5);
    DropInTheCorner();
    EXPECT_EQ(FighterCount(), ScriptedFighters);

    Reach(13);
    const float manaBeforeCast = ManaNow();
    Drag(Hole(), Vec2(100, 700));
    EXPECT_LT(ManaNow(), manaBeforeCast);
    WinTheBattle();
    EXPECT_EQ(Progress(), "begin 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 complete");
}

TEST_F(BattleTutorialTest, TheSpellIsCastThoughItsEnemyHasDied) {
    // The unforced round has to come first, since ForceSuccess changes the content for the rest of
    // the test.
    for (const bool isForced : {false, true}) {
        if (isForced) {
            ForceSuccess();
        }
        OpenScene("Tutorial");
        Reach(11);
        Play(1);
        // Kills the enemy with the smallest y before the spell steps begin. Reach(15) throws if
        // the cast then never passes, so no further check is needed.
        Slay(std::ranges::min(Enemies(), {}, [](const auto& enemy) { return enemy->GetObject()->Position().y; }));
        Reach(15);
    }
}

TEST_F(BattleTutorialTest, AFlickThatLiftsAndDropsInOneFramePassesTheStep) {
    OpenScene("Tutorial");
    Reach(2);
    TouchDown(Hole());
    // The move goes straight to the input queue, so that it and the release are met in the same
    // frame. The other drags in these tests use the helpers instead.
    InputQueue::TouchMove(TouchToCover(MarkedCells()));
    TouchUp();
    Play(0.5f);
    EXPECT_EQ(Progress(), "begin 1 2 3");
}

// A spell that was cast unseen would never cool down while the game stands still.
TEST_F(BattleTutorialTest, ASpellFlickedInOneFrameDoesNotStrandIt) {
    OpenScene("Tutorial");
    Reach(13);
    InputQueue::TouchDown(Hole());
    InputQueue::TouchMove(TouchToAimAt(SpellCell()));
    TouchUp();
    Reach(14);
}

TEST_F(BattleTutorialTest, TheDebugLabelNamesTheStep) {
    ChangeContent("scenes/tutorial.yaml", "isDebug: false", "isDebug: true");
    OpenScene("Tutorial");
    Reach(3);
    EXPECT_EQ(FindInScene("DebugLog")->Get<Label>()->text, "Step 3");
    LetBotPlayUntil(&IsTutorialOver);
    EXPECT_EQ(FindInScene("DebugLog")->Get<Label>()->text, "END");
}

TEST_F(BattleTutorialTest, ALevelWithoutManaAndWithAnEarlyEndStillLeadsOn) {
    // A soft cap of 0 leaves no mana to start with, and killing all enemies at the given step ends
    // the wave before the script is done with it.
    UseWaves({"{Enemies: . . . g1 . . .}", "{Enemies: . . . g1 . . .}"}, "{DefaultSoftCap: 0}");
    for (const int step : {8, 11, 13}) {
        SCOPED_TRACE(step);
        OpenScene("Tutorial");
        Reach(step);
        std::ranges::for_each(Enemies(), Slay);
        LetBotPlayUntil(&IsTutorialOver);
        const SpellDefinition& spell = *FindInScene<SpellItemUIController>(Hidden::Include)->SpellDefinition();
        EXPECT_TRUE(dynamic_cast<SpellIndicatorBehavior_SingleTarget*>(spell.SpellIndicatorStrategy.get()));
    }
}

TEST_F(BattleTutorialTest, ALostBattleBeginsItAnew) {
    OpenScene("Bootstrap");
    // Each way out of a lost battle is tried from a different step. The first pair is spelt out so
    // that its type can be deduced for the other two.
    for (const auto& [step, wayOn] : {std::pair{8, "RetryButton"}, {13, "ExitButton"}, {16, "ContinueButton"}}) {
        SCOPED_TRACE(step);
        Reach(step);
        Wall().UpdateHealth(-1e6f);
        LetBotPlayUntil(&IsIn<Stage::State::ResultState>);
        TapWhenReady(wayOn);
        EXPECT_FALSE(IsMarkedComplete());
        Reach(1);
    }
    WinTheBattle();
    // The first token is sent once for each of the four starts, the second once, after the only
    // run that got through all the steps.
    EXPECT_THAT(SentAttributionTokens(), ElementsAre("qk3tm8", "qk3tm8", "qk3tm8", "qk3tm8", "pd5rxe"));
}

TEST_F(BattleTutorialTest, UnloadingTheScenePassesNoStep) {
    for (const int step : {1, 6, 10, 12, 14, 15, 16}) {
        SCOPED_TRACE(step);
        OpenScene("Tutorial");
        // Waiting for the hint as well makes sure the step has been shown and is waiting for the
        // player when the scene goes away.
        LetBotPlayUntil([step] { return StepNow() == step && FindInScene("TapHint"); });
        // Events of the earlier rounds are still in the list, so the text is compared with itself
        // before and after, not with a fixed one.
        const std::string progress = Progress();
        OpenScene("Bootstrap");
        EXPECT_EQ(Progress(), progress);
    }
}

TEST_F(BattleTutorialTest, QuittingAfterTheLastStepBeginsItAnew) {
    OpenScene("Tutorial");
    LetBotPlayUntil(&IsTutorialOver);
    for (const char* control : {"PauseButton", "QuitButton", "OkButton"}) {
        TapWhenReady(control);
    }
    Await([] { return StepNow() == 1; });
}

TEST_F(BattleTutorialTest, RandomTouchesNeverStrandIt) {
    constexpr int Seeds = 12;
    for (int seed = 0; seed < Seeds; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 0 to 5 play the scene as it is, seeds 6 to 11 with forced success.
        if (seed == Seeds / 2) {
            ForceSuccess();
        }
        RandomSource dice(seed);
        Bot bot(*this);
        OpenScene("Tutorial");
        for (int moves = 0; !IsTutorialOver(); ++moves) {
            ASSERT_LT(moves, 2000) << "stuck at step " << StepNow();
            // One move in five is left to the bot, so a run gets ahead even when chance never
            // makes the right touch. The limit of 2000 moves turns a standstill into a failure
            // that names the step.
            if (dice.Value() < 0.2f) {
                bot.Play(0.4f);
            } else {
                TouchAtRandom(dice);
            }
            // Whatever was dropped before, exactly the scripted fighters must be on the board
            // here: none missing and none doubled.
            if (StepNow() == 6 || StepNow() == 7) {
                ASSERT_EQ(FighterCount(), ScriptedFighters);
            }
        }
        EXPECT_EQ(TimeScale::Scale(), 1);
    }
}

TEST_F(BattleTutorialTest, ItStandsDownWhenItIsCompleteOrTheTeamLacksItsFighters) {
    const auto expectPlainBattle = [&] {
        OpenScene("Tutorial");
        PlayUntilIn<Stage::State::PrepareState>();
        EXPECT_FALSE(FindInScene<FTUEManager>());
        EXPECT_TRUE(Sight::IsTappable(Sight::Find("PauseButton")));
        PressStart();
        EXPECT_TRUE(IsIn<Stage::State::CombatState>());
    };
    Preferences::SetInt(FTUECompletedKey, 1);
    expectPlainBattle();

    ChangeContent("scenes/tutorial.yaml", "CharacterType: LEONID", "CharacterType: WEREBEAR");
    // With the flag still at 1 the tutorial would stand down for the first reason, and the missing
    // fighter would not be tried at all.
    Preferences::SetInt(FTUECompletedKey, 0);
    expectPlainBattle();
    // Not even the begin event may be sent. The first token still goes out, once for each of the
    // two openings.
    EXPECT_THAT(Progress(), IsEmpty());
    EXPECT_THAT(SentAttributionTokens(), ElementsAre("qk3tm8", "qk3tm8"));
}

} // namespace
} // namespace Tarnwick::Brennova
