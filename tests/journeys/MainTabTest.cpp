// The menu's main tab, played by touches: level select, chests, the player's level, badges and settings.

#include "core/sound/SoundManager.h"
#include "engine/graphics/Frame.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "meta/levels/LevelInfoView.h"
#include "meta/player/ProgressionInfoView.h"
#include "meta/shell/AnimationController.h"
#include "meta/streams/ItemStreamTweener.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "support/MenuTest.h"

namespace Tarnwick::Brennova {
namespace {

using Main::UI::LevelInfoView;
using Main::UI::ProgressionInfoView;
using testing::ElementsAre;
using testing::EndsWith;

// Each test stores waves, balances or preferences first and then relaunches, so that the menu is
// built from what was saved. After that it mostly acts by touches and reads the scene back through
// the static helpers.
class MainTab : public MenuTest {
protected:
    /// The waves won in level 1, level 2 and so on.
    static void SetProgress(const std::vector<int>& waves) {
        // Level ids are numbers from 1 written as text, so {5, 3} gives level "1" five waves and
        // level "2" three. Levels beyond the end of the list keep what they had.
        for (std::size_t i = 0; i < waves.size(); ++i) {
            Levels().SetLevelProgress(std::to_string(i + 1), waves[i]);
        }
    }

    // A negative x pulls the next level in, a positive one the previous. The wait lets the page
    // come to rest before a test measures where it lies.
    void Swipe(Vec2 travel) {
        const Vec2 from = Sight::CenterOf(Sight::Find("Carousel"));
        Drag(from, from + travel);
        Play(ScrollSeconds);
    }

    // Builds a frame of its own just to count its draw calls, so it can be called at any moment,
    // even in the middle of an animation.
    static void ExpectFewDrawCalls() {
        Frame frame;
        frame.Build();
        EXPECT_LE(frame.DrawCalls(), 40);
    }

    /// Skips through the chest screen, and stops as it closes.
    void CloseChest() {
        // An ASSERT in a helper leaves the helper alone, not the test that called it. If the chest
        // screen does not come, the test goes on and fails again at its next check.
        ASSERT_TRUE(PlayUntil([] { return CanTap("SkipButton"); }, 2));
        Tap("SkipButton");
        Play(1);
        ExpectFewDrawCalls();
        Tap(Vec2(540, 960));
        ASSERT_TRUE(PlayUntil([] { return !Sight::Find("ChestOpeningView"); }, 2));
    }

    // Looked up anew at each call, since a relaunch replaces the scene and a kept reference would
    // outlive its view. The result is dereferenced at once, so the menu has to be open.
    static LevelInfoView& LevelSelect() { return *FindInScene<LevelInfoView>(); }
    static ProgressionInfoView& PlayerBar() { return *FindInScene<ProgressionInfoView>(); }

    // Level, experience and cap in one string, such as "3: 7/120", so that one comparison catches
    // a bar whose parts disagree.
    static std::string PlayerBarText() {
        return fmt::format("{}: {}/{}", PlayerBar().LevelText->text, PlayerBar().ExpText->text,
                           PlayerBar().CapText->text);
    }

    /// The page in view, the title and the scenery are all that level's.
    static void ExpectLevelShown(const std::string& id) {
        // The page is found by the level's title as its object name. Its left edge within one unit
        // of 0 means that the scroll has ended on it; the title and the mountain's colour are
        // separate views that could lag behind.
        const auto& level = Levels().GetLevelInfo(id);
        EXPECT_EQ(LevelSelect().TitleText->text, level.Title);
        EXPECT_NEAR(Sight::Find(level.Title)->WorldRect().min.x, 0, 1) << level.Title;
        EXPECT_NEAR(LevelSelect().EffectsView->MountainImage->color.r, level.Style.Mountain.r, 0.01f) << level.Title;
    }
};

// With three of its ten waves won, level 2 is unfinished, which is what keeps level 3 locked for
// the second half of the test.
TEST_F(MainTab, LevelsAreChosenByButtonAndSwipeAndALockedOneRefuses) {
    SetProgress({5, 3});
    Relaunch();
    ExpectLevelShown("1");
    EXPECT_FALSE(Sight::Find("LevelInfo/PrevButton"));

    TapAndWait("LevelInfo/NextButton");
    ExpectLevelShown("2");
    EXPECT_EQ(TextOf("Reward/Waves"), "Dalga:3/10");
    // A mostly vertical drag must not turn the page, though it drifts 60 to the left. The next
    // swipe has the proportions reversed and does turn it.
    Swipe({-60, 200});
    ExpectLevelShown("2");

    Swipe({-200, 60});
    ExpectLevelShown("3");
    EXPECT_EQ(TextOf("Gök Tapınağı/Hint"), "Açmak için\nKobold Ormanı\nbölümünü bitirin.");
    // The fight button can be touched on a locked page, but the menu must stay open.
    TapAndWait("FigthButton");
    EXPECT_EQ(Scenes::CurrentName(), "Menu");

    // Back on the unlocked level 2 the same button starts the battle. That also makes level 2 the
    // last one played, which is why the menu opens on it after the relaunch.
    Swipe({200, 0});
    TapAndWait("FigthButton");
    EXPECT_EQ(Scenes::CurrentName(), "Level2");
    Relaunch();
    ExpectLevelShown("2");

    // No level has this id, so the menu has to fall back on the first page.
    Preferences::SetString(Main::UI::LastPlayedLevelKey, "gone");
    Relaunch();
    ExpectLevelShown("1");
}

// Ten waves finish level 2, so level 3 is open and level 4 is locked. Each part presses again
// before the last scroll has ended, to show that a press counts from the page chosen, not from the
// one still passing by.
TEST_F(MainTab, PageTitleAndFightAgreeAfterQuickPresses) {
    SetProgress({5, 10});
    Relaunch();
    // Two presses in a row add up, from page 1 to page 3.
    Tap("LevelInfo/NextButton");
    TapAndWait("LevelInfo/NextButton");
    ExpectLevelShown("3");

    // The fight press already belongs to level 4, which is locked, so no battle starts and page 4
    // comes to rest.
    Tap("LevelInfo/NextButton");
    TapAndWait("FigthButton");
    ExpectLevelShown("4");

    // The button leads from 4 to 3 and the swipe, begun during that scroll, from 3 to 2.
    Tap("LevelInfo/PrevButton");
    Swipe({200, 0});
    ExpectLevelShown("2");

    // Level 3 is chosen although page 2 is still moving out, so Level3 has to load and not Level2.
    Tap("LevelInfo/NextButton");
    TapAndWait("FigthButton");
    EXPECT_EQ(Scenes::CurrentName(), "Level3");
}

TEST_F(MainTab, ComingBackFromABattlePlaysTheGoldStreamAndTheProgressOnce) {
    Relaunch();
    TapAndWait("FigthButton");
    ASSERT_TRUE(Bot(*this).PlayUntil([] { return Scenes::CurrentName() == "Menu"; }, 600));
    // Level 1 has five waves, so three won, for example, make a slider value of 0.6. The bot's
    // result is not fixed, and so the test reads it instead of expecting a number.
    const float won = static_cast<float>(Levels().GetLevelProgress("1").WaveId) / 5;
    ASSERT_GT(won, 0);

    const auto iconsInFlight = [] { return FindInScene<Main::UI::ItemStreamTweener>()->Container->ChildCount(); };
    // Half a second in, the icons still fly and the slider has not reached half of its goal; two
    // seconds later it has arrived.
    Play(0.5f);
    EXPECT_GT(iconsInFlight(), 0);
    EXPECT_LT(LevelSelect().ProgressSlider->value, won / 2);
    Play(2);
    EXPECT_FLOAT_EQ(LevelSelect().ProgressSlider->value, won);
    const std::string gold = TextOf("Currency/Gold");
    EXPECT_NE(gold, "0");

    // The second launch has no battle behind it: nothing flies, and slider and gold stand at their
    // final values without any waiting.
    Relaunch();
    EXPECT_EQ(iconsInFlight(), 0);
    EXPECT_FLOAT_EQ(LevelSelect().ProgressSlider->value, won);
    EXPECT_EQ(TextOf("Currency/Gold"), gold);
}

// Level 2 has four of ten waves. With the automatic update off, its slider stays at 0 after the
// page has turned and reaches 0.4 only once UpdateProgressBar is called.
TEST_F(MainTab, ABarThatDoesNotUpdateItselfWaitsToBeAsked) {
    SetProgress({5, 4});
    Relaunch();
    LevelSelect().AutoUpdateProgressBar = false;
    Play(2);
    TapAndWait("LevelInfo/NextButton");
    EXPECT_EQ(LevelSelect().ProgressSlider->value, 0);
    LevelSelect().UpdateProgressBar();
    Play(2.1f);
    EXPECT_FLOAT_EQ(LevelSelect().ProgressSlider->value, 0.4f);
}

TEST_F(MainTab, FightIgnoresPressesWhileTheBattleLoads) {
    Relaunch();
    int clicks = 0;
    Audio::Started().Subscribe(Owner::CurrentScene(), [&](SoundEvent, SoundInstance) { ++clicks; });
    // The event is raised directly, as two taps would let frames pass between them. The preference
    // is overwritten between the presses, so a second one that got through would show both as a
    // sound and as a changed value.
    LevelSelect().FightButton->Clicked.Raise();
    Preferences::SetString(Main::UI::LastPlayedLevelKey, "untouched");
    LevelSelect().FightButton->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Preferences::GetString(Main::UI::LastPlayedLevelKey), "untouched");
}

// A new player sees level 1, so the cheat must bring that level to 5/5 and open the chest of its
// last wave.
TEST_F(MainTab, TheCheatWinsTheShownLevel) {
    Relaunch();
    LevelSelect().CheatReward();
    Play(ScrollSeconds);
    EXPECT_EQ(TextOf("Reward/Waves"), "Dalga:5/5");
    EXPECT_TRUE(CanTap("Reward_1_5"));
}

// Chests are named by level and wave: Reward_1_2 opens with the second wave of level 1. Two waves
// won open that one and leave Reward_1_5 shut.
TEST_F(MainTab, MilestonesPayOnceAndTheLastOneTurnsThePage) {
    SetProgress({2});
    Relaunch();
    EXPECT_FALSE(CanTap("Reward_1_5"));
    Tap("Reward_1_2");
    // Read straight after the tap, with the chest not yet closed: the gold is paid on the claim,
    // not at the end of the animation.
    const float paid = Balance("Gold");
    ASSERT_GT(paid, 0);

    // More waves must not reopen the first chest, nor may another launch pay it again.
    SetProgress({5});
    Relaunch();
    EXPECT_FALSE(CanTap("Reward_1_2"));
    EXPECT_EQ(Balance("Gold"), paid);

    // The chest of the final wave completes the level's rewards, so the menu moves on to level 2
    // by itself once the chest is closed.
    Tap("Reward_1_5");
    CloseChest();
    Play(ScrollSeconds);
    ExpectLevelShown("2");
    EXPECT_EQ(TextOf("Currency/Gold"), fmt::format("{}", Balance("Gold")));

    Relaunch();
    EXPECT_FALSE(CanTap("Reward_1_5"));
}

TEST_F(MainTab, AChestTappedWhileThePageTurnsBelongsToItsOwnLevel) {
    SetProgress({5, 2});
    Relaunch();
    // Page 1 is still partly in view when its chest is tapped. The claim must go to level 1, and
    // the menu must still end on page 2, where that level's own chest can be tapped.
    Tap("LevelInfo/NextButton");
    Tap("Reward_1_2");
    CloseChest();
    EXPECT_TRUE(PlayUntil([] { return CanTap("Reward_2_2"); }, 10));
    EXPECT_TRUE(Levels().IsMilestoneRewardClaimed("1", 2));
}

TEST_F(MainTab, ThePlayerBarFillsThroughEachLevelAndOffersTheirChestsInTurn) {
    const auto& chest = *Levels().GetLevelInfo("1").Rewards[0].Chest;
    const float gain = chest.SoftCurrencyAmountMap().At("EXP");
    const int firstCap = Players().GetLevelCap(1);
    const int secondCap = Players().GetLevelCap(2);
    const std::string atLevelThree = fmt::format("3: 7/{}", Players().GetLevelCap(3));
    // Leaves the player short by just what the chest holds. With caps of 10 and 20 and a gain of
    // 30, for example, 7 is given; the chest makes it 37, which fills levels 1 and 2 and leaves 7
    // in level 3.
    Give({{"EXP", static_cast<float>(firstCap + secondCap + 7) - gain}});
    SetProgress({2});
    Relaunch();
    EXPECT_FALSE(CanTap("Progression/Reward/RewardButton"));

    Tap("Reward_1_2");
    CloseChest();
    // Caught half way through level 2, the bar shows that it fills each level in turn and does not
    // jump to the end. The tolerance of a twentieth of the cap allows for the frame on which it is
    // read.
    Play(1.5f);
    EXPECT_EQ(PlayerBar().LevelText->text, "2");
    EXPECT_NEAR(PlayerBar().ExpSlider->value, 0.5f, 0.05f);
    EXPECT_NEAR(std::stoi(PlayerBar().ExpText->text), secondCap / 2.0, secondCap / 20.0);
    Play(1.6f);
    EXPECT_EQ(PlayerBarText(), atLevelThree);

    ASSERT_TRUE(PlayUntil([] { return CanTap("Progression/Reward/RewardButton"); }, 10));
    // Relaunched without closing the chest, so the claim has to be saved at the tap. Level 2's
    // reward comes first, and level 3's is offered only afterwards.
    Tap("Progression/Reward/RewardButton");
    Relaunch();
    EXPECT_THAT(Players().Entity().ClaimedRewardLevels, ElementsAre(2));
    EXPECT_EQ(PlayerBarText(), atLevelThree);

    Tap("Progression/Reward/RewardButton");
    CloseChest();
    // Long enough for a further offer to appear, if there were one.
    Play(10);
    EXPECT_THAT(Players().Entity().ClaimedRewardLevels, ElementsAre(2, 3));
    EXPECT_FALSE(CanTap("Progression/Reward/RewardButton"));
    EXPECT_FALSE(Sight::Find("Progression/Reward/Notice"));
}

TEST_F(MainTab, ThePlayerBarIsFullAtTheLastLevel) {
    // The level is set on the entity itself, so it has to be saved before the relaunch reads it
    // back.
    Players().Entity().ProgressionInfo.SetLevel(Players().TopLevel());
    Players().Repository.Save();
    Relaunch();
    EXPECT_EQ(PlayerBar().ExpSlider->value, 1);
    EXPECT_EQ(PlayerBar().ExpText->text, PlayerBar().CapText->text);
}

// The cards suffice for three fighters, but ODYSSEUS at level 10 is not counted, so the badge says
// 2. LEONID has exactly the price of one upgrade and drops out after it. A count of one shows as a
// badge without a number.
TEST_F(MainTab, BadgesCountWhatTheWalletCanPayFor) {
    Fighters().GetCharacterStatus("ODYSSEUS").Level = 10;
    Fighters().Save();
    Commanders().GetCommanderStatus("AZAR").Level = 5;
    for (const char* unlocked : {"BOREA", "AZAR"}) {
        Commanders().GetCommanderStatus(unlocked).IsUnlocked = true;
    }
    Commanders().Save();
    const float cards = Fighters().GetCharacterUpgradeCost("LEONID").CostAt(1).CardCost;
    Give({{"ACHILLES", 999}, {"LEONID", cards}, {"ODYSSEUS", 999}, {"BOREA", 999}, {"AZAR", 999}});
    Relaunch();
    EXPECT_FALSE(Sight::Find("RosterToggle/Badge"));

    Give({{"Gold", 99999}});
    EXPECT_EQ(TextOf("RosterToggle/Badge"), "2");
    Relaunch();
    EXPECT_EQ(TextOf("CommanderToggle/Badge"), "");

    // As an upgrade goes: first the payment, then the level.
    Give({{"Gold", -1}});
    Fighters().LevelUpCharacter("LEONID");
    Step(2);
    EXPECT_EQ(TextOf("RosterToggle/Badge"), "");

    TapAndWait("CommanderToggle");
    // The badge's image is switched off while its own tab is open; the arrows inside the tab then
    // point towards the commander who can be upgraded.
    EXPECT_FALSE(Sight::Find("CommanderToggle/Badge")->Get<Image>()->IsEnabled());
    EXPECT_TRUE(Sight::Find("Top/NextButton/Notification"));
    TapAndWait("Top/NextButton");
    EXPECT_FALSE(Sight::Find("Top/NextButton/Notification"));
    TapAndWait("Top/NextButton");
    EXPECT_TRUE(Sight::Find("Top/PrevButton/Notification"));

    // Without gold every mark has to go at once, with no relaunch.
    Give({{"Gold", -Balance("Gold")}});
    for (const char* mark : {"RosterToggle/Badge", "CommanderToggle/Badge", "Top/PrevButton/Notification"}) {
        EXPECT_FALSE(Sight::Find(mark)) << mark;
    }
}

TEST_F(MainTab, ALockedOneCountsOnlyOnceItCanBeUnlocked) {
    const float cards = Fighters().GetCharacterUpgradeCost("GREEK ORACLE").CostAt(0).CardCost;
    const auto shards = static_cast<float>(Commanders().GetCommanderDefinition("BOREA")->UnlockShardCost());
    // Relaunches for each check, so the marks are worked out from the saved balances and not
    // carried over from the last change.
    const auto expectMarks = [this](bool shown) {
        Relaunch();
        TapAndWait("CommanderToggle");
        for (const char* mark : {"RosterToggle/Badge", "CommanderToggle/Badge", "Top/NextButton/Notification"}) {
            EXPECT_EQ(static_cast<bool>(Sight::Find(mark)), shown) << mark;
        }
    };
    // One short of each unlock, which is still enough for the step after level 1.
    Give({{"Gold", 99999}, {"GREEK ORACLE", cards - 1}, {"BOREA", shards - 1}});
    expectMarks(false);

    Give({{"GREEK ORACLE", 1}, {"BOREA", 1}});
    expectMarks(true);
    // Opening the roster is enough to unlock the fighter. That uses up the cards, and the badge
    // goes with them.
    TapAndWait("RosterToggle");
    EXPECT_TRUE(Fighters().GetCharacterStatus("GREEK ORACLE").IsUnlocked);
    EXPECT_FALSE(Sight::Find("RosterToggle/Badge"));
}

// Level 2 has waves enough for its chests at 2 and 5. Marking the first as claimed leaves one, so
// the arrow towards it keeps its notice until the second is marked too. Level 3 has no waves and
// so earns no notice.
TEST_F(MainTab, ArrowsPointAtNeighboursWithAChestToClaim) {
    SetProgress({5, 5, 0});
    Levels().MarkMilestoneRewardClaimed("2", 2);
    Relaunch();
    EXPECT_TRUE(Sight::Find("LevelInfo/NextButton/Notice"));
    TapAndWait("LevelInfo/NextButton");
    EXPECT_FALSE(Sight::Find("LevelInfo/NextButton/Notice"));
    EXPECT_TRUE(Sight::Find("LevelInfo/PrevButton/Notice"));

    Levels().MarkMilestoneRewardClaimed("2", 5);
    Relaunch();
    EXPECT_FALSE(Sight::Find("LevelInfo/NextButton/Notice"));
}

TEST_F(MainTab, ATabChosenInTheMiddleOfAScrollIsFilledAndEndsUpAlone) {
    Relaunch();
    std::vector<std::string> sounds;
    Audio::Started().Subscribe(Owner::CurrentScene(),
                               [&](SoundEvent event, SoundInstance) { sounds.push_back(event.Name()); });
    // Ten steps leave the commander tab in mid-scroll. The second tap must still fill the roster
    // with cards, play its own sound and leave the other two views inactive.
    Tap("CommanderToggle");
    Step(10);
    ExpectFewDrawCalls();

    TapAndWait("RosterToggle");
    EXPECT_THAT(sounds, ElementsAre("effects/panel_switch", "effects/panel_switch"));
    EXPECT_EQ(FindInScene<AnimationController>()->CurentView(), "RosterView");
    EXPECT_NEAR(Sight::Find("RosterView")->WorldRect().min.x, 0, 1);
    EXPECT_TRUE(Sight::Find("JACKAL TEMPLE GUARDIAN"));
    EXPECT_FALSE(Sight::Find("MainView"));
    EXPECT_FALSE(Sight::Find("CommanderSelectionView"));
}

TEST_F(MainTab, EachSwitchMutesItsOwnSoundsAndStaysOff) {
    // Keyed by whether the sound is music: true holds the latest music, false the latest effect.
    std::map<bool, SoundInstance> latest;
    const auto launch = [&] {
        Restart();
        // Subscribed before the menu opens, or the music that starts with the scene would be
        // missed.
        Audio::Started().Subscribe(Owner::WholeRun(),
                                   [&](SoundEvent event, SoundInstance sound) { latest[event.IsMusic()] = sound; });
        OpenScene("Menu");
        TapAndWait("SettingsButton");
    };
    const auto expectHeard = [&](bool music, bool effects) {
        // Plays a fresh effect to measure, whereas the music's volume is read from the instance
        // that is already running.
        SoundManager::TryPlay("ChestOpen");
        EXPECT_EQ(latest.at(true).Volume() > 0, music);
        EXPECT_EQ(latest.at(false).Volume() > 0, effects);
        EXPECT_EQ(TextOf("Music/Switch"), music ? "Açık" : "Kapalı");
        EXPECT_EQ(TextOf("Sound/Switch"), effects ? "Açık" : "Kapalı");
    };

    launch();
    expectHeard(true, true);
    Tap("Music/Switch");
    expectHeard(false, true);
    Tap("Sound/Switch");
    expectHeard(false, false);
    // A new run must come up with both switches still off.
    launch();
    expectHeard(false, false);
    Tap("Music/Switch");
    expectHeard(true, false);

    Tap("Terms");
    Tap("Privacy");
    EXPECT_THAT(Links::Opened(), ElementsAre(EndsWith("terms.html"), EndsWith("privacy.html")));
    Tap("Settings/Frame/CloseButton");
    EXPECT_TRUE(CanTap("FigthButton"));
}

TEST_F(MainTab, TheBotClaimsEveryChestAndFightsTheFirstUnfinishedLevel) {
    // Levels 1 and 2 are complete and level 3 is not, which makes it the one to fight. The waves
    // won reach six milestones over the three levels, the number of claims expected below.
    SetProgress({5, 10, 2});
    Preferences::SetString(Main::UI::LastPlayedLevelKey, "3");
    Relaunch();
    // The bot starts with the settings open and has to find its own way out of them first.
    Tap("SettingsButton");
    ASSERT_TRUE(Bot(*this).PlayUntil([] { return Scenes::CurrentName() != "Menu"; }, 600));
    EXPECT_EQ(Scenes::CurrentName(), "Level3");
    EXPECT_EQ(Saved("ClaimedMilestones").size(), 6);
    EXPECT_GT(Players().Entity().ProgressionInfo.Level(), 1);
    EXPECT_TRUE(Players().Entity().AllRewardsAreClaimed());
}

TEST_F(MainTab, NoTextIsClippedOnAnyLevel) {
    Give({{"Gold", 99999}});
    Relaunch();
    // Next is pressed after each page, the last one included, and level 8 must be in view at the
    // end.
    for (std::size_t page = 0; page < LevelSelect().Infos.size(); ++page) {
        ExpectNoClippedText();
        TapAndWait("LevelInfo/NextButton");
    }
    ExpectLevelShown("8");
}

} // namespace
} // namespace Tarnwick::Brennova
