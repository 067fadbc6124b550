/*
 * Takes rewards from the menu to the commanders: chests from milestones and player levels, then
 * the unlocks, upgrades and the assignment that shards and Gold pay for. Each test puts progress
 * or currency in first and then relaunches, so that the menu comes up with it. Later relaunches
 * check that what was paid or bought has been kept.
 */
#include "battle/spells/SpellBookManager.h"
#include "battle/spells/SpellDefinitionSO.h"
#include "meta/chests/ChestOpeningView.h"
#include "meta/commanders/CommanderSelectionView.h"
#include "meta/levels/LevelInfoView.h"
#include "playtest/bot/Bot.h"
#include "support/MenuTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova::Main::UI {
namespace {

class MenuRewardsTest : public MenuTest {
protected:
    void OpenCommanders() {
        Relaunch();
        TapAndWait("CommanderToggle");
    }
    void TurnToNextCommander() { TapAndWait("Body/Top/NextButton"); }
};

/// The parameter is how many seconds the chest's screen gets before the game is killed.
class KilledChestTest : public MenuRewardsTest, public testing::WithParamInterface<float> {
protected:
    void ExpectPaidOnce(const std::string& button, const std::string& chestId) {
        Relaunch();
        Tap(button);
        ASSERT_TRUE(FindInScene<ChestOpeningView>());
        // A round counts as 0.1 seconds, so a parameter of 1 gives about ten taps, and 0
        // relaunches right after the tap on the button. At 20 the loop can end sooner, when the
        // screen has closed.
        for (float played = 0; played < GetParam() && FindInScene<ChestOpeningView>(); played += 0.1f) {
            Tap("ChestOpeningView/Background");
            Step(4);
        }

        Relaunch();
        // The button may still be there after the relaunch, but a tap on it must not open the
        // chest again.
        if (Sight::Find(button)) {
            TapAndWait(button);
        }
        EXPECT_FALSE(FindInScene<ChestOpeningView>());
        const auto& chest = LoadAsset<Meta::Data::ChestDefinitionSO>(chestId);
        // Exact balances catch both a lost and a second payment, which works only as long as the
        // player starts without Gold and without these shards.
        EXPECT_EQ(Balance("Gold"), chest.SoftCurrencyAmountMap().At("Gold"));
        for (const auto& [id, count] : chest.CharacterShardAmountMap()) {
            EXPECT_EQ(Balance(id), count);
        }
        const std::vector<SentEvent> earnings = SentEvents(StandardEvent::EarnVirtualCurrency);
        ASSERT_EQ(earnings.size(), 1);
        EXPECT_EQ(earnings[0][StandardParameter::Source], "ChestReward_" + chest.ChestId());
    }
};

TEST_P(KilledChestTest, AMilestonePaysOnce) {
    Levels().SetLevelProgress("1", 2);
    ExpectPaidOnce("Reward_1_2", "chests/level_1_2");
}

TEST_P(KilledChestTest, APlayerLevelPaysOnce) {
    // EXP equal to the cap of level 1 lifts the player to level 2, whose chest is player_2.
    Give({{"EXP", Players().GetLevelCap(1)}});
    Players().CheckLevelUp();
    ExpectPaidOnce("Progression/Reward/RewardButton", "chests/player_2");
}

// From the tap itself, through the opening, the cards, the grid and the vault, to the streams.
INSTANTIATE_TEST_SUITE_P(AtEachStage, KilledChestTest, testing::Values(0, 1, 2.5f, 4.6f, 5.3f, 6, 20));

TEST_F(MenuRewardsTest, ACommanderIsUnlockedUpgradedAndAssignedForGoodAndGoesToBattle) {
    const auto& borea = LoadAsset<Commander::Data::CommanderDefinition>("commanders/borea");
    const auto first = borea.GetLevelData(1).UpgradeCost();
    const auto second = borea.GetLevelData(2).UpgradeCost();
    // The shards cover the unlock and the first upgrade exactly, and the Gold leaves 50 over. So
    // the bar reads the same number twice after the unlock, and the upgrade ends at 50 Gold and 0
    // shards.
    Give({{"BOREA", borea.UnlockShardCost() + first.ShardCost()}, {"Gold", first.GoldCost() + 50}});
    OpenCommanders();
    EXPECT_FALSE(Sight::Find("Body/Top/PrevButton"));
    TurnToNextCommander();
    EXPECT_FALSE(CanTap("AssignButton"));
    TapAndWait("UnlockButton");

    OpenCommanders();
    TurnToNextCommander();
    EXPECT_EQ(TextOf("ShardProgressBar/Text"), fmt::format("{0} / {0}", first.ShardCost()));
    TapAndWait("LevelUp/UpgradeButton");
    EXPECT_EQ(TextOf("Header/Gold/Text"), "50");
    EXPECT_EQ(TextOf("LevelUp/Unavailable/Price/Text"), fmt::to_string(second.GoldCost()));
    EXPECT_FALSE(CanTap("LevelUp/UpgradeButton"));

    OpenCommanders();
    TurnToNextCommander();
    EXPECT_EQ(TextOf("Info/Level/Text"), "Svy. 2");
    TapAndWait("AssignButton");
    EXPECT_TRUE(FindInScene<CommanderSelectionView>()->CurrentCommander()->IsSelected);

    OpenCommanders();
    // No page is turned here: once assigned, Borea is the commander that the tab opens on.
    EXPECT_EQ(TextOf("Header/Title"), "Borea");
    EXPECT_TRUE(Sight::Find("Top/Assigned"));
    EXPECT_EQ(Balance("BOREA"), 0);

    OpenScene("Level1");
    for (const auto& spell : Commanders().GetCommanderDefinition("BOREA")->GetLevelData(2).Spells()) {
        EXPECT_GE(FindInScene<SpellBookManager>(Hidden::Include)->GetIndexOfSpell(spell->Id), 0);
    }
}

TEST_F(MenuRewardsTest, EveryCommanderGrowsToTheTopWithNoTextClippedAndIsThenOfferedNoUpgrade) {
    Give({{"SELENE", 500}, {"BOREA", 500}, {"AZAR", 500}, {"Gold", 50000}});
    OpenCommanders();
    const auto tab = FindInScene<CommanderSelectionView>();
    for (int index = 0; index < 3; ++index) {
        if (index > 0) {
            TurnToNextCommander();
            TapAndWait("UnlockButton");
        }
        for (int level = 1; level <= 5; ++level) {
            ExpectNoClippedText();
            // Levels run from 1 to 5, which makes four upgrades; at level 5 the button must no
            // longer take a tap.
            ASSERT_EQ(CanTap("LevelUp/UpgradeButton"), level < 5);
            if (level < 5) {
                TapAndWait("LevelUp/UpgradeButton");
            }
        }
        EXPECT_FALSE(tab->IsUpgradeAvailable(*tab->CurrentCommander()));
        // Unlocks and upgrades do not assign, so the first commander stays the selected one.
        EXPECT_EQ(tab->CurrentCommander()->IsSelected, index == 0);
    }
    EXPECT_FALSE(Sight::Find("Body/Top/NextButton"));
}

TEST_F(MenuRewardsTest, ARefusedPurchaseChangesNothing) {
    Give({{"BOREA", 9}});
    OpenCommanders();
    const auto tab = FindInScene<CommanderSelectionView>();
    std::vector<int> indices;
    tab->IndexChanged.Subscribe(tab, [&](int index) { indices.push_back(index); });
    // The methods are called directly to get past the buttons. Each refusal logs an error and
    // raises no IndexChanged, which leaves the single 1 from the page turn.
    tab->UpgradeCurrentCommander();
    TurnToNextCommander();
    EXPECT_FALSE(CanTap("UnlockButton"));
    tab->UnlockCurrentCommander();

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to level up.", "Failed to unlock."));
    EXPECT_THAT(indices, testing::ElementsAre(1));
    EXPECT_EQ(Balance("BOREA"), 9);
}

TEST_F(MenuRewardsTest, OnlyTheSensibleBotSpendsItsChestsOnCommanders) {
    Levels().SetLevelProgress("1", 5);
    Levels().SetLevelProgress("2", 5);
    const auto hasLeft = [] { return Scenes::CurrentName() != "Menu"; };
    Relaunch();
    ASSERT_TRUE(Bot(*this, PlayStyle::Careless).PlayUntil(hasLeft, 120));
    // The careless bot leaves the menu with 15 BOREA shards unspent. The next bot starts from the
    // same progress and puts them into the unlock and an upgrade.
    EXPECT_EQ(Balance("BOREA"), 15);

    Relaunch();
    ASSERT_TRUE(Bot(*this).PlayUntil(hasLeft, 120));
    EXPECT_EQ(Commanders().CurrentlyAssignedCommanderId(), "BOREA");
    EXPECT_EQ(Commanders().GetCommanderStatus("BOREA").Level, 2);
}

TEST_F(MenuRewardsTest, AChestClaimedAsTheCommanderTabScrollsInIsOnItsPageOnceTheChestCloses) {
    // The chest brings Selene the shards and the Gold of her next level.
    Levels().SetLevelProgress("3", 5);
    Preferences::SetString(LastPlayedLevelKey, "3");
    Relaunch();
    Tap("CommanderToggle");
    // Tap does not wait as TapAndWait does, so the chest is claimed while the tab is still moving
    // in.
    Tap("Reward_3_5");
    ASSERT_TRUE(FindInScene<ChestOpeningView>());
    Tap("SkipButton");
    Play(3);
    Tap("ChestOpeningView/Background");
    ASSERT_TRUE(PlayUntil([] { return !FindInScene<ChestOpeningView>(); }, 2));

    // This is read before the streams have flown, so the page must show the new shards as soon as
    // the chest closes.
    EXPECT_EQ(TextOf("ShardProgressBar/Text"), "5 / 5");
    // The reward streams fly first, under a cover of their own.
    ASSERT_TRUE(PlayUntil([] { return CanTap("LevelUp/UpgradeButton"); }, 5));
    TapAndWait("LevelUp/UpgradeButton");
    EXPECT_EQ(Commanders().GetCommanderStatus("SELENE").Level, 2);
    EXPECT_EQ(TextOf("Info/Level/Text"), "Svy. 2");
}

} // namespace
} // namespace Tarnwick::Brennova::Main::UI
