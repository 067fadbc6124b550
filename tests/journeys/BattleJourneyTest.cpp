/*
 * Plays whole battles, from opening the level to leaving it, and compares what is left behind: the
 * saved wallet and progress, the events sent and the phase the game is in. Some tests let a bot
 * play the real first level; others replace its waves with tiny ones and win or lose them
 * directly. The helpers read the save files afresh each time, so they show what was really written
 * and not what the game holds in memory. A wave's reward and progress are followed through retry,
 * loss, quitting and the debug keys, to see that each is counted once.
 */
#include <nlohmann/json.hpp>

#include "core/analytics/AnalyticsEventManager.h"
#include "playtest/bot/Bot.h"
#include "support/BattleTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Stage::State;
using testing::ElementsAre;
using testing::IsEmpty;

class BattleJourneyTest : public BattleTest {
protected:
    static nlohmann::json Saved(const std::string& file) { return nlohmann::json::parse(LocalData::ReadText(file)); }
    static float SavedGold() { return Saved("Wallet")["_currencies"]["Gold"]["Value"]; }
    static int SavedProgress() { return Saved("LevelProgress")[0]["WaveId"]; }
    static bool RewardFlag() { return LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").CombatRewardFlag; }
    // The cast is to a reference, so asking before the result is reached throws std::bad_cast
    // instead of answering false.
    static bool IsWon() { return dynamic_cast<const ResultState&>(Running().CurrentPhase()).IsWin(); }

    /// What the level's own first waves pay together.
    static float GoldOfWaves(int count) {
        float gold = 0;
        for (const auto* wave :
             LoadAsset<Stage::LevelConfigSO>("waves/level_1/config").Combats | std::views::take(count)) {
            gold += wave->WaveConfig.Reward.Value();
        }
        return gold;
    }

    // One enemy each, and 250 gold in all. The last wave pays less than the others, so a wrong
    // total tells more about which one was missed. It has to be called before the level opens.
    void UseThreeSmallWaves() {
        UseWaves({"{Gold: 100, Enemies: . . . g1 . . .}", "{Gold: 100, Enemies: . . . g1 . . .}",
                  "{Gold: 50, Enemies: . . . g1 . . .}"});
    }

    // ASSERT_TRUE leaves only this helper, so the calling test goes on after a failure here.
    void PlayToResult(PlayStyle style) { ASSERT_TRUE(Bot(*this, style).PlayUntil(&IsIn<ResultState>, 400)); }

    void LoseWave() {
        PressStart();
        // UpdateHealth takes a change and not a new value, so this removes as much as a full wall
        // can have.
        Wall().UpdateHealth(-Wall().MaxHealth());
        PlayUntilIn<ResultState>();
    }

    // Quitting comes from a paused game, so the speed is checked too: the start scene must not
    // stay frozen.
    void ExpectBootstrap() {
        Await([] { return Scenes::CurrentName() == "Bootstrap"; });
        EXPECT_EQ(Time::Speed(), 1);
    }
};

TEST_F(BattleJourneyTest, TheBotWinsTheFirstLevelAndIsPaidForEveryWave) {
    OpenScene("Level1");
    PlayToResult(PlayStyle::Sensible);
    ASSERT_TRUE(IsWon());
    EXPECT_EQ(SavedProgress(), 5);
    EXPECT_EQ(SavedGold(), GoldOfWaves(5));
    EXPECT_TRUE(RewardFlag());

    std::vector<std::string> course = SentEventNames();
    EXPECT_THAT(course, testing::Contains("block_placed"));
    // How many blocks and spells the bot uses is its own affair, so they are removed before the
    // exact order is compared. That blocks were placed at all has to be checked first.
    std::erase_if(course, [](const std::string& name) { return name.starts_with("block_") || name == "spell_cast"; });
    EXPECT_THAT(course, ElementsAre("level_start", "wave_start", "wave_end", "wave_start", "wave_end", "wave_start",
                                    "wave_end", "wave_start", "wave_end", "wave_start", "wave_end", "level_end"));

    EXPECT_TRUE(Bot(*this).PlayUntil([] { return Scenes::CurrentName() == "Bootstrap"; }, 15));
}

TEST_F(BattleJourneyTest, OnlyPressingStartLosesTheFirstLevelButKeepsTheWavesSurvived) {
    OpenScene("Level1");
    PlayToResult(PlayStyle::OnlyStart);
    ASSERT_FALSE(IsWon());

    const SentEvent end = SentEvents("level_end").at(0);
    // The last wave is the one that was lost, so a loss in wave 3 means 2 survived. Progress and
    // gold must both match that smaller number.
    const int survived = std::stoi(end["last_wave"]) - 1;
    EXPECT_GT(survived, 0);
    EXPECT_EQ(end["level_result"], "FAIL");
    EXPECT_EQ(end["last_health"], "0");
    EXPECT_EQ(SavedProgress(), survived);
    EXPECT_EQ(SavedGold(), GoldOfWaves(survived));
}

TEST_F(BattleJourneyTest, EachEventCarriesItsParametersInOrder) {
    UseWaves({"{Enemies: . . . g1 . . .}"});
    OpenBattle();
    TapWhenReady("RefreshButton");
    // Read after the refresh and before the wave, since wave_start is expected to carry the mana
    // of that moment.
    const std::string mana = ParameterText(Battle()->GetMana().CurrentMana());
    // The change is worked out so that the wall ends up at exactly 40, the number both later
    // events must report.
    Wall().UpdateHealth(40 - Wall().CurrentHealth());
    for (const char* skill : {"Late", "Early", "Late"}) {
        AnalyticsEventManager::AddSkill(skill);
    }
    WinWave();

    using Parameter = AnalyticsParameters::value_type;
    // The identifier differs from play to play, so it is taken from the first event, and all the
    // others must repeat it.
    const Parameter play{"chapter_play_id", SentEvents().at(0)["chapter_play_id"]};
    const Parameter name{"level_name", "Zeytinlik Geçidi"};
    const Parameter id{"level_id", "1"};
    // clang-format off
    const std::vector<SentEvent> expected{
        {"level_start", {play, name, id,
                         {"unit1", "ACHILLES"}, {"unit1_level", "1"}, {"unit2", "LEONID"}, {"unit2_level", "1"},
                         {"unit3", "ODYSSEUS"}, {"unit3_level", "1"}, {"unit4", "BABYLONIAN WIZARD"}, {"unit4_level", "1"},
                         {"commander", "SELENE"}, {"commander_level", "1"}}},
        {"wave_start", {play, {"wave", "1"}, name, id, {"mana_remaining", mana}}},
        {"wave_end", {play, {"wave", "1"}, name, id, {"last_health", "40"}, {"character_count", "0"}}},
        {"level_end", {play, name, id, {"last_wave", "1"}, {"last_health", "40"}, {"refresh_button_used", "1"},
                       {"level_result", "SUCCESS"}, {"skill_used1", "Late: 2"}, {"skill_used2", "Early: 1"}}}};
    // clang-format on
    EXPECT_EQ(SentEvents(), expected);
    EXPECT_GT(Wall().CurrentHealth(), 40) << "the wall is mended after the level's end is reported";

    // What remains must match line for line, so one additional log line during a phase change
    // fails the test.
    std::erase_if(log, [](const std::string& line) { return line.starts_with("[INFO]"); });
    EXPECT_THAT(log,
                ElementsAre("PrepareState : Start", "PrepareState : End", "CombatState : Start", "Combat Finished:True",
                            "CombatState : End", "ResultState : Start", "ResultState Result:True"));
}

TEST_F(BattleJourneyTest, RetryStartsANewPlayAndNeverLowersTheProgress) {
    UseThreeSmallWaves();
    OpenBattle();
    for (int wave = 1; wave <= 2; ++wave) {
        WinWave();
        EXPECT_EQ(SavedProgress(), wave) << "it is saved at once";
        GoToNextWave();
    }
    // Two waves are won and the third is lost, which pays 100 + 100.
    LoseWave();
    EXPECT_EQ(SavedGold(), 200);

    TapWhenReady("RetryButton");
    PlayUntilIn<PrepareState>();
    EXPECT_EQ(Scenes::CurrentName(), "Level1");
    WinWave();
    GoToNextWave();
    LoseWave();
    // The second play survives only one wave. That pays another 100, but the saved progress stays
    // at the better result of the first.
    EXPECT_EQ(SavedProgress(), 2);
    EXPECT_EQ(SavedGold(), 300);

    const auto ends = SentEvents("level_end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NE(ends[0]["chapter_play_id"], ends[1]["chapter_play_id"]);
    EXPECT_EQ(ends[1]["last_wave"], "2");
}

TEST_F(BattleJourneyTest, ContinueAndExitLeadFromALossToTheStart) {
    for (const char* button : {"LoseView/ContinueButton", "ExitButton"}) {
        OpenBattle();
        // Set by hand, so that finding it false afterwards is the work of the loss.
        LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").CombatRewardFlag = true;
        LoseWave();
        EXPECT_EQ(SavedGold(), 0);
        EXPECT_FALSE(RewardFlag());
        TapWhenReady(button);
        ExpectBootstrap();
    }
}

TEST_F(BattleJourneyTest, AConfirmedQuitKeepsTheProgressButPaysNothing) {
    UseThreeSmallWaves();
    OpenBattle();
    WinWave();
    GoToNextWave();
    PressStart();
    TapWhenReady("PauseButton");
    TapWhenReady("QuitButton");
    // The question stays open for a long time. A wave that went on behind it would have a chance
    // to end and leave the combat.
    Play(30);
    EXPECT_TRUE(IsIn<CombatState>()) << "the battle stands still behind the question";

    TapWhenReady("OkButton");
    ExpectBootstrap();
    EXPECT_EQ(SavedProgress(), 1);
    // The wave that was won was worth 100, so an empty wallet shows that quitting forfeits it,
    // while the progress of 1 stays. Gold is read from the wallet in memory here, not from the
    // file.
    EXPECT_EQ(LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").Entity().GetCurrency("Gold").Value(), 0);
    EXPECT_THAT(SentEvents("level_end"), IsEmpty());
}

TEST_F(BattleJourneyTest, TheKeyThatEndsTheLevelPaysEachWonWaveOnce) {
    UseThreeSmallWaves();
    OpenScene("Level1");
    Press(Key::E);
    PlayUntilIn<PrepareState>();
    WinWave();
    GoToNextWave();

    // The first press pays the wave already won and the second must find nothing left to pay.
    // Neither may leave the preparation.
    for (int press = 0; press < 2; ++press) {
        Press(Key::E);
        EXPECT_EQ(SavedGold(), 100);
        EXPECT_TRUE(IsIn<PrepareState>());
    }
    WinWave();
    GoToNextWave();
    WinWave();
    EXPECT_TRUE(IsWon());
    // Winning the level afterwards adds the other two waves, 100 + 50, and not the first one
    // again.
    EXPECT_EQ(SavedGold(), 250);
}

TEST_F(BattleJourneyTest, TheOtherDebugKeysChangeTheWallAndTheMana) {
    OpenBattle();
    const float mana = Battle()->GetMana().CurrentMana();
    for (const Key key : {Key::K, Key::H, Key::W, Key::W}) {
        Press(key);
    }
    // Together the presses must leave the wall 40 below its maximum and the mana 10 lower than
    // before.
    EXPECT_EQ(Wall().CurrentHealth(), Wall().MaxHealth() - 50 + 10);
    EXPECT_EQ(Battle()->GetMana().CurrentMana(), mana - 10);
}

} // namespace
} // namespace Tarnwick::Brennova
