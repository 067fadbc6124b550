/*
 * Checks what the battle's display shows for the wall, the mana, the refresh button, the wave
 * header and the toast. The tests set a value directly on the wall or the mana, play a short time
 * and read texts and fill amounts from the screen. Bars are compared as shares of their maximum,
 * so the tests do not depend on the size of the wall or of the mana store.
 */
#include "battle/BattleViewTest.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "battle/hud/RefreshCardView.h"
#include "core/runtime/TimeScale.h"
#include "core/view/CoreMessageView.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova {
namespace {

class HudTest : public BattleViewTest {
protected:
    static float FillOf(std::string_view pathEnd) { return Sight::Find(pathEnd)->Get<Image>()->fillAmount; }
    static float WallFill() { return FillOf("WallHealth/Bar/Fill"); }
    static void SetWallShare(float share) { Wall().SetValue(share * Wall().MaxHealth()); }
    static bool CanRefresh() { return Sight::IsTappable(Sight::Find("RefreshButton")); }
};

TEST_F(HudTest, TheWallsBarJumpsDownAndRisesSlowly) {
    OpenBattle();
    Wall().SetValue(39.9f);
    // The number is cut, not rounded: 39.9 shows as 39.
    EXPECT_EQ(TextOf("WallHealth/Bar/Text"), fmt::format("39 / {}", Wall().MaxHealth()));

    SetWallShare(0);
    // No time is played before this check, because a fall must show at once.
    EXPECT_EQ(WallFill(), 0);
    for (const float share : {0.4f, 0.8f}) {
        SetWallShare(share);
        Play(0.2f);
        // Both rises are 0.4 long, from 0 and from 0.4. After 0.2 seconds the second must be
        // between 0.4 and 0.7, and a second later it must have arrived.
        EXPECT_GT(WallFill(), share - 0.4f);
        EXPECT_LT(WallFill(), share - 0.1f);
        Play(1);
        EXPECT_FLOAT_EQ(WallFill(), share);
    }
}

TEST_F(HudTest, TheWallsBarStillRisesAfterAHitHasCutARiseShort) {
    OpenBattle();
    SetWallShare(0.4f);
    SetWallShare(0.6f);
    Play(0.2f);
    // Falls while the rise to 0.6 is still running. That rise must not carry on past 0.3, and it
    // must not block the next one.
    SetWallShare(0.3f);
    Play(1);
    EXPECT_FLOAT_EQ(WallFill(), 0.3f);

    SetWallShare(0.9f);
    Play(1);
    EXPECT_FLOAT_EQ(WallFill(), 0.9f);
}

TEST_F(HudTest, ManaBeyondTheSoftCapFillsTheMasteryBar) {
    UseWaves({SmallWave}, "{DefaultSoftCap: 10}");
    OpenBattle();
    const struct {
        float mana;
        const char* text;
        float fill;
        float mastery;
    } cases[] = {{7.9f, "7", 7.9f, 0}, {13, "13", 10, 3}, {25, "25", 10, 10}, {-1, "-1", 0, 0}};

    Player::Mana& mana = Battle()->GetMana();
    for (const auto& each : cases) {
        mana.SetValue(each.mana);
        Play(0.3f);
        EXPECT_EQ(TextOf("ManaView/Row/Amount/Text"), each.text);
        EXPECT_FLOAT_EQ(FillOf("ManaView/Row/Bar/Fill"), each.fill / mana.MaxMana());
        EXPECT_FLOAT_EQ(FillOf("ManaView/Row/Bar/Mastery"), each.mastery / mana.MaxMana());
    }
}

TEST_F(HudTest, ARefreshCostsManaAndLocksWhenThatRunsOut) {
    OpenBattle();
    const float cost = FindInScene<PuzzleBlockManager>()->RefreshCharacterCardManaCost();
    // Exactly the price is enough, and the 0 that remains locks the button.
    Battle()->GetMana().SetValue(cost);
    TapWhenReady("RefreshButton");
    EXPECT_EQ(Battle()->GetMana().Value(), 0);
    EXPECT_FALSE(CanRefresh());
}

TEST_F(HudTest, EfficientSuppliesGiveOneFreeRefreshEachWaveEvenWithoutMana) {
    // With no gain and a cap of 0.5 the mana never reaches the price, so a refresh that works must
    // be the free one.
    UseWaves({SmallWave, SmallWave, SmallWave}, "{DefaultSoftCap: 0.5, ManaGain: 0}");
    OpenBattle();
    const std::string price = TextOf("RefreshButton/Cost/Text");
    FindInScene<Stage::UI::RefreshCardView>()->EnableEfficentSupplies();

    for (int wave = 2; wave <= 3; ++wave) {
        WinWave();
        GoToNextWave();
        EXPECT_EQ(TextOf("RefreshButton/Cost/Text"), "0");
        TapWhenReady("RefreshButton");
        EXPECT_EQ(Battle()->GetMana().Value(), 0.5f);
        // The free refresh is used up: the old price returns and the button locks until the next
        // wave grants another.
        EXPECT_EQ(TextOf("RefreshButton/Cost/Text"), price);
        EXPECT_FALSE(CanRefresh());
    }
}

TEST_F(HudTest, TheHeaderCountsWavesAndCyclesTheSpeed) {
    UseSmallWaves(3);
    TimeScale::SetScale(0);
    OpenBattle();
    EXPECT_EQ(TextOf("Plate/Wave"), "1/3");
    WinWave();
    GoToNextWave();
    EXPECT_EQ(TextOf("Plate/Wave"), "2/3");
    // One wave has been won here, yet the stored count is 2, the same as the wave in the header.
    EXPECT_EQ(*LoadAsset<StrategyConsistentData>("blackboards/roguelike").GetObjectByKey<int>("ClearedWaveCount"), 2);

    // The scale was 0 before the battle opened, but the first tap must still give 1.5. The third
    // returns to 1.
    for (const auto& [speed, text] : {std::pair{1.5f, "1.5x"}, {2, "2x"}, {1, "1x"}}) {
        Tap("SpeedButton");
        EXPECT_EQ(TimeScale::Scale(), speed);
        EXPECT_EQ(TextOf("SpeedButton/Text"), text);
    }
}

TEST_F(HudTest, TheToastComesAndGoes) {
    OpenBattle();
    CoreMessageView::Instance()->PlayMessage("Yetersiz mana");
    EXPECT_EQ(TextOf("Message/Frame/Text"), "Yetersiz mana");
    Play(2);
    EXPECT_FALSE(IsShown("Toast/Message"));
}

} // namespace
} // namespace Tarnwick::Brennova
