/*
 * Takes a player with an empty data folder from the first scene through the battle tutorial and
 * both menu tutorials, and then through the detours such a player might make on the way. The bot
 * does most of the playing, while PlayFrame watches every frame and notes in _seen which tutorial
 * step is on the screen. The helpers compare that record with the full list of steps, so a step
 * that is skipped or shown twice fails the test. ExpectTheFirstTwoTutorialsWhole ends in level 2,
 * which is where the detours begin.
 */
#include <map>
#include <numeric>

#include "core/commander/CommanderRepo.h"
#include "core/level/LevelRepoSO.h"
#include "core/wallet/WalletRepositorySO.h"
#include "engine/platform/Preferences.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "support/BattleTest.h"
#include "support/SentEvents.h"
#include "tutorial/battle/FTUEManager.h"
#include "tutorial/steps/StepRunner.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;

/// A player with an empty data folder, and a record of the tutorials' steps that came on the screen.
class NewPlayer : public BattleTest {
protected:
    static bool IsFinished(const std::string& part) {
        return Preferences::GetInt("IsMetaFTUE" + part + "Finished", 0) == 1;
    }
    static bool IsInMenu() { return Scenes::CurrentName() == "Menu"; }
    static auto& Levels() { return LoadAsset<Level::Data::LevelRepoSO>("levels/repo"); }

    /// The bot has time to lose the second level and try again, so that no balance of the waves fails a test.
    void LetBotPlayUntil(const std::function<bool()>& condition) {
        // Throws instead of using ASSERT, since an ASSERT in a helper would leave only that helper
        // and the test would go on from a place the bot never reached.
        if (!Bot(*this, PlayStyle::Sensible, options.seed).PlayUntil(condition, 3600)) {
            throw std::runtime_error(fmt::format("The bot is stuck in {}", Scenes::CurrentName()));
        }
    }

    void PlayToTheSecondLevel() {
        OpenScene("Bootstrap");
        ExpectTheFirstTwoTutorialsWhole();
    }

    void ExpectTheFirstTwoTutorialsWhole() {
        LetBotPlayUntil([] { return IsFinished("1"); });
        EXPECT_EQ(Scenes::CurrentName(), "Level2");
        // Both lists have to be exactly 0 to 16 in order, with no step missing, repeated or out of
        // turn.
        EXPECT_EQ(_seen["battle"], StepsUpTo(17));
        EXPECT_EQ(_seen["1"], StepsUpTo(17));

        auto& fighters = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
        // What the tutorials teach has to last: the fighter was really upgraded twice and put in
        // the team.
        EXPECT_EQ(fighters.GetCharacterStatus("JACKAL TEMPLE GUARDIAN").Level, 3);
        EXPECT_TRUE(fighters.GetCharacterStatus("JACKAL TEMPLE GUARDIAN").IsSelected);
    }

    void ExpectTheWholeSecondMenuTutorial() {
        LetBotPlayUntil([] { return IsFinished("2"); });
        EXPECT_EQ(_seen["2"], StepsUpTo(15));

        auto& commanders = LoadAsset<Commander::Data::CommanderRepo>("commanders/repo");
        EXPECT_EQ(commanders.CurrentlyAssignedCommanderId(), "BOREA");
        EXPECT_EQ(commanders.GetCommanderStatus("BOREA").Level, 2);
        // Finishing is not enough. The bot must also get from the menu into a running battle.
        LetBotPlayUntil(&IsIn<Stage::State::CombatState>);
    }

    /// The waves are won by decree, since the tests that use this are about the menu.
    void WinWaves(int count) {
        // WinWave needs a wave that is being prepared. After each win the bot carries on until the
        // next preparation or, after the level's last wave, the result.
        PlayUntilIn<Stage::State::PrepareState>();
        for (int wave = 1; wave <= count; ++wave) {
            WinWave();
            LetBotPlayUntil([] { return IsIn<Stage::State::PrepareState>() || IsIn<Stage::State::ResultState>(); });
        }
    }
    // The wave is started first, and then the wall takes far more damage than it can stand.
    void Lose() {
        PressStart();
        Wall().UpdateHealth(-1e6f);
    }
    // Each button appears on the screen that the one before it opens, so every tap waits for its
    // turn.
    void Quit() {
        for (const char* control : {"PauseButton", "QuitButton", "OkButton"}) {
            TapWhenReady(control);
        }
    }
    // Starts a new run and enters by the first scene again, as a player does who opens the game
    // anew.
    void CloseTheGame() {
        Restart();
        OpenScene("Bootstrap");
    }

private:
    // StepsUpTo(3) is 0, 1, 2: the count is one more than the last index.
    static std::vector<int> StepsUpTo(int count) {
        std::vector<int> steps(count);
        std::iota(steps.begin(), steps.end(), 0);
        return steps;
    }

    /// A step shows a panel of its own, or a finger over the spotlight; the first only keeps touches off.
    static bool IsOnScreen(int battleStep) {
        if (battleStep == 0) {
            return static_cast<bool>(Sight::Find("TutorialCanvas/Blocker"));
        }
        const Ref<SpotlightOverlay> spotlight = SpotlightOverlay::Current();
        // Where a spotlight exists it alone decides; otherwise the step counts as shown when its
        // own panel, such as Step5, is in the scene.
        return spotlight ? spotlight->IsShowing() : static_cast<bool>(FindInScene(fmt::format("Step{}", battleStep)));
    }

    // Runs after each frame that the fixture plays, whoever asked for it, so no test has to call
    // the recording itself.
    void PlayFrame(App& app) override {
        BattleTest::PlayFrame(app);
        if (Scenes::CurrentName() == "Tutorial") {
            const auto tutorial = FindInScene<FTUEManager>();
            if (tutorial && IsOnScreen(tutorial->CurrentStep())) {
                Record("battle", tutorial->CurrentStep());
            }
        } else if (IsInMenu() && !InputQueue::IsAtRest()) {
            // A step that is passed over may show for a moment, but the bot finds nothing in it to touch.
            for (const auto& [part, name] : {std::pair{"1", "PartOne"}, {"2", "PartTwo"}}) {
                if (const auto runner = FindInScene(name)->Get<StepRunner>(); runner->ShownStep()) {
                    Record(part, runner->CurrentIndex);
                }
            }
        }
    }

    void Record(const std::string& tutorial, int step) {
        // A step stays for many frames but is noted once: 4, 4, 4, 5 becomes 4, 5. Only the last
        // entry is compared, so a step that comes back later is noted again and spoils the
        // expected list.
        if (std::vector<int>& steps = _seen[tutorial]; steps.empty() || steps.back() != step) {
            steps.push_back(step);
        }
    }

    // Kept under "battle", "1" and "2". It belongs to the test and not to the run, so it goes on
    // across CloseTheGame.
    std::map<std::string, std::vector<int>> _seen;
};

// The seed varies how the bot plays and the height varies the layout, so one journey covers
// several of both.
struct Phone {
    int seed;
    int height;
};

void PrintTo(const Phone& phone, std::ostream* out) {
    *out << "Seed" << phone.seed << "Height" << phone.height;
}

// The options are set before the base SetUp, so that the run it prepares already has this seed and
// screen.
class NewPlayerJourney : public NewPlayer, public testing::WithParamInterface<Phone> {
    void SetUp() override {
        options.seed = GetParam().seed;
        options.screenHeight = GetParam().height;
        NewPlayer::SetUp();
    }
};

TEST_P(NewPlayerJourney, GoesThroughEveryStepOfAllThreeTutorialsByTouchesAlone) {
    PlayToTheSecondLevel();
    ExpectTheWholeSecondMenuTutorial();

    // Seventeen battle steps give one begin event, sixteen of progress and one of completion,
    // eighteen in all. Other events are left out, and the order sent must match exactly.
    std::vector<std::string> expected{"tutorial_begin"};
    for (int step = 1; step <= 16; ++step) {
        expected.push_back(fmt::format("tutorial_progress_{}", step));
    }
    expected.emplace_back("tutorial_complete");
    std::vector<std::string> sent;
    for (const SentEvent& event : SentEvents()) {
        if (event.name.starts_with("tutorial_")) {
            sent.push_back(event.name);
            EXPECT_TRUE(event.parameters.empty()) << event.name;
        }
    }
    EXPECT_EQ(sent, expected);
    EXPECT_THAT(SentAttributionTokens(), ElementsAre("qk3tm8", "pd5rxe"));
    EXPECT_THAT(log, testing::Contains("[INFO] FTUE Part One is Finished.").Times(1));
}

INSTANTIATE_TEST_SUITE_P(On, NewPlayerJourney, testing::Values(Phone{1, 1920}, Phone{2, 2400}, Phone{3, 2160}),
                         testing::PrintToStringParamName());

// The spotlight that asks for the last chest lets touches through to the earlier one as well.
TEST_F(NewPlayer, WhoOpensTheWrongChestFirstMissesNoStep) {
    OpenScene("Bootstrap");
    // Stops the bot at the step that asks for the chest of wave 5, just before it would open it.
    // The test then opens the chest of wave 2 instead, and the record must still come out whole.
    LetBotPlayUntil([] { return Preferences::GetInt("FTUE1_Current_Index", 0) == 1; });
    TapWhenReady("Reward_1_2");
    Await([] { return Levels().IsMilestoneRewardClaimed("1", 2); });
    ASSERT_FALSE(Levels().IsMilestoneRewardClaimed("1", 5));
    ExpectTheFirstTwoTutorialsWhole();
    WinWaves(5);
    Quit();
    ExpectTheWholeSecondMenuTutorial();
}

TEST_F(NewPlayer, WhoLosesTheSecondLevelAfterItsFifthWaveMeetsTheCommanders) {
    PlayToTheSecondLevel();
    // Five waves on level 2 are what the second menu tutorial waits for. A loss afterwards must
    // not take them back.
    WinWaves(5);
    Lose();
    ExpectTheWholeSecondMenuTutorial();
}

TEST_F(NewPlayer, WhoWinsAllOfTheSecondLevelAtOnceMeetsTheCommanders) {
    PlayToTheSecondLevel();
    // All ten waves run through to the result screen, so the menu is reached by winning and not by
    // leaving the battle.
    WinWaves(10);
    ASSERT_EQ(Levels().GetLevelProgress("2").WaveId, 10);
    ExpectTheWholeSecondMenuTutorial();
}

TEST_F(NewPlayer, WhoClaimsTheOtherChestsAndSpendsAllTheGoldFirstMeetsTheCommanders) {
    PlayToTheSecondLevel();
    // Four waves are one too few for the tutorial. The bot is therefore free in the menu, claims
    // the open chests on its way and goes back into level 2.
    WinWaves(4);
    Quit();
    LetBotPlayUntil(&IsInMenu);
    LetBotPlayUntil([] { return Scenes::CurrentName() == "Level2"; });
    ASSERT_TRUE(Levels().IsMilestoneRewardClaimed("1", 2) && Levels().IsMilestoneRewardClaimed("2", 2));
    WinWaves(5);
    Quit();
    LetBotPlayUntil(&IsInMenu);
    auto& wallet = LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").Entity();
    // Spends exactly the balance, so the tutorial has to manage with a player who cannot pay for
    // anything.
    wallet.Spend("Gold", wallet.GetCurrency("Gold").Value());
    ASSERT_EQ(wallet.GetCurrency("Gold").Value(), 0);
    ExpectTheWholeSecondMenuTutorial();
}

TEST_F(NewPlayer, WhoClosesTheGameInMidLevelMeetsTheCommanders) {
    PlayToTheSecondLevel();
    // Closed before a wave is won, so nothing is due yet and the bot simply finds its way back to
    // level 2.
    CloseTheGame();
    LetBotPlayUntil([] { return Scenes::CurrentName() == "Level2"; });
    WinWaves(6);
    // The second time the game closes while the seventh wave is running. The six won before it
    // must already be saved for the tutorial to start.
    PressStart();
    CloseTheGame();
    ExpectTheWholeSecondMenuTutorial();
}

} // namespace
} // namespace Tarnwick::Brennova
