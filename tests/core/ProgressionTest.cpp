/*
 * Checks the rules by which a player advances: wallet, experience, chests, waves and commanders.
 * The tests change the repositories through the fixture's accessors, and many then call Restart,
 * so that what they read back comes from the save and not from memory. Analytics events are
 * checked beside the balances, because a purchase or a new level has to change both. The last test
 * joins the parts and pays out the campaign's chests in order to see that they suffice.
 */
#include "core/ProgressTest.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/chest/ChestOpeningItemModel.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressionTest : public ProgressTest {
protected:
    // Events take the player's level from the data added here, so this runs before the changes
    // whose events a test expects.
    static void StartReporting() {
        Spawn("from: services");
        AnalyticsEventManager::AddData("PlayerLevel", Players().Entity().ProgressionInfo);
    }
};

TEST_F(ProgressionTest, TheWalletNeverRefusesAndReportsOnlyGoldWithASource) {
    auto& wallet = WalletRepo().Entity();
    // This gain has a source but comes before PlayerLevel is known, and no event is expected for
    // it.
    wallet.Amass("Gold", 30, "before the level bar was shown");
    AnalyticsEventManager::AddData("PlayerLevel", Players().Entity().ProgressionInfo);

    std::vector<float> heard;
    wallet.CurrencyChanged.Subscribe(Owner::WholeRun(), [&](const auto& changed) { heard.push_back(changed.Value()); });
    wallet.GetCurrency("Gold").PropertyChanged.Subscribe(Owner::WholeRun(), [&](float now) { heard.push_back(now); });
    wallet.Spend("Gold", 50.5f, "x");
    wallet.Amass("Gold", 0);
    wallet.Amass("SELENE", 3, "x");
    EXPECT_THROW(wallet.Amass("Gems", 1), std::out_of_range);
    EXPECT_THROW(wallet.AddCurrency({"Gold", 1}), std::invalid_argument);

    // Gold goes from 30 to 30 - 50.5 = -20.5, heard once from the wallet and once from the
    // currency. Adding 0 is announced again to both, which makes four entries; the 3 of SELENE
    // reaches the wallet's listener alone.
    EXPECT_THAT(heard, ElementsAre(-20.5f, -20.5f, -20.5f, -20.5f, 3));
    EXPECT_THAT(SentEvents(), ElementsAre(SentEvent{StandardEvent::SpendVirtualCurrency,
                                                    {{StandardParameter::VirtualCurrencyName, "Gold"},
                                                     {StandardParameter::Currency, "50.5"},
                                                     {StandardParameter::Source, "x"},
                                                     {StandardParameter::Level, 1}}}));
}

TEST_F(ProgressionTest, ExperienceBecomesLevelsAndKeepsItsFraction) {
    struct Case {
        int level;
        float experience;
        int newLevel;
        float left;
    };
    // With caps of 10, 10 and 11, level 1 with 25 pays 10 twice and ends at level 3 with 5 left.
    // The experience is rounded for the comparison but not for the payment: 9.5 counts as 10 and
    // leaves -0.5. A half goes to the even number, so 10.5 also counts as 10 and falls short of
    // 11. Level 4 has no cap and keeps what it holds.
    for (const Case& c : {Case{1, 25, 3, 5}, Case{1, 9, 1, 9}, Case{1, 9.5f, 2, -0.5f}, Case{1, 10.5f, 2, 0.5f},
                          Case{3, 10.5f, 3, 10.5f}, Case{3, 1e6f, 4, 1e6f - 11}, Case{4, 500, 4, 500}}) {
        SCOPED_TRACE(c.experience);
        Restart();
        StartReporting();
        Players().Repository.ProgressionDefinitionData.LevelCaps = {10, 10, 11};
        Players().Entity().ProgressionInfo.SetLevel(c.level);
        SetBalance("EXP", c.experience);
        Players().CheckLevelUp();

        Restart();
        EXPECT_EQ(Players().Entity().ProgressionInfo.Level(), c.newLevel);
        EXPECT_EQ(Balance("EXP"), c.left);
        // Cases without a gain, such as level 4 with 500, expect the event too, with the level
        // they stay on.
        EXPECT_EQ(SentEvents().back(), (SentEvent{"level_up", {{"new_level", std::to_string(c.newLevel)}}}));
    }
}

TEST_F(ProgressionTest, LevelChestsAreOfferedFromTheLowest) {
    EXPECT_TRUE(Players().Entity().AllRewardsAreClaimed());
    Players().Entity().ProgressionInfo.SetLevel(4);
    // Level 4 offers chests for levels 2, 3 and 4. Claiming 3 first leaves 2 as the lowest, then
    // 4, and then 0, which means that none is left.
    for (const auto& [claimed, next] : {std::pair(3, 2), std::pair(2, 4), std::pair(4, 0)}) {
        EXPECT_FALSE(Players().Entity().AllRewardsAreClaimed());
        Players().MarkLevelUpRewardClaimed(claimed);
        Restart();
        EXPECT_EQ(Players().GetLastUnclaimedLevel(), next);
    }
    EXPECT_THAT(Players().GetLevelUpReward(2)->AssetId(), testing::EndsWith("/player_2"));
    // Level 1 is where a player starts, so it has no chest; like a level past the top, it gives
    // null and doesn't throw.
    EXPECT_EQ(Players().GetLevelUpReward(1), nullptr);
    EXPECT_EQ(Players().GetLevelUpReward(Players().TopLevel() + 1), nullptr);
}

TEST_F(ProgressionTest, WavesAndMilestonesAreSavedAtOnce) {
    Levels().SetLevelProgress("2", 7);
    Levels().MarkMilestoneRewardClaimed("2", 5);
    Restart();
    EXPECT_EQ(Levels().GetLevelProgress("2").WaveId, 7);
    EXPECT_TRUE(Levels().IsMilestoneRewardClaimed("2", 5));
    // A claim belongs to one level and one wave: neither wave 10 of the same level nor wave 5 of
    // another is touched by it.
    EXPECT_FALSE(Levels().IsMilestoneRewardClaimed("2", 10));
    EXPECT_FALSE(Levels().IsMilestoneRewardClaimed("1", 5));
    EXPECT_THROW(Levels().GetLevelInfo("0"), std::out_of_range);
    EXPECT_THROW(Levels().SetLevelProgress("0", 1), std::out_of_range);
}

TEST_F(ProgressionTest, ALevelCountsTheWavesOfItsConfiguration) {
    struct FiveWaves final : Asset, Level::Data::IWaveList {
        int WaveCount() const override { return 5; }
    } waves;
    Levels().GetInfoDefinition("3")->Config = &waves;
    // The list counts from 0, so index 2 is level "3".
    EXPECT_EQ(Levels().GetAllLevelInfo()[2]->MaxProgress, 5);
}

TEST_F(ProgressionTest, AChestKeepsItsOrderAndRefusesARepeatedId) {
    WriteContent("data/test.yaml", R"(
chest:
  class: ChestDefinitionSO
  _characterShardData: {B: 5, A: 3}
  _softCurrencyData: [{Key: Gold, Value: 1}, {Key: Gold, Value: 2}])");
    const auto& chest = LoadAsset<Meta::Data::ChestDefinitionSO>("test/chest");
    // B is written before A and has to stay first, so the map keeps the file's order and doesn't
    // sort by key.
    EXPECT_EQ(chest.CharacterShardAmountMap().begin()->Key, "B");
    EXPECT_EQ(chest.CharacterShardAmountMap().At("A"), 3);
    // The doubled Gold doesn't stop the chest from loading; it is refused when this map is asked
    // for.
    EXPECT_THROW(chest.SoftCurrencyAmountMap(), std::invalid_argument);

    using enum Meta::Data::RewardType;
    using Item = Meta::Data::ChestOpeningShardItemModel;
    // For shards the last two numbers decide: 7 against 10 is too few, 10 against 10 is enough.
    // For Currency the same 7 against 10 doesn't matter.
    EXPECT_FALSE(Item("", {}, 2, CommanderShard, 1, 7, 10).UpgradeIsAvailable());
    EXPECT_TRUE(Item("", {}, 2, CharacterShard, 1, 10, 10).UpgradeIsAvailable());
    EXPECT_TRUE(Item("", {}, 2, Currency, 1, 7, 10).UpgradeIsAvailable());
}

TEST_F(ProgressionTest, ACommanderIsUnlockedOnceForItsRoundedShards) {
    StartReporting();
    const auto cost = static_cast<float>(Commanders().GetCommanderDefinition("BOREA")->UnlockShardCost());
    // Shards are rounded before they are compared: 0.6 short rounds to one below the cost, 0.25
    // short rounds to the cost itself. The full cost is then taken, which leaves -0.25.
    SetBalance("BOREA", cost - 0.6f);
    EXPECT_FALSE(Commanders().TryUnlockCommander("BOREA"));
    SetBalance("BOREA", cost - 0.25f);
    EXPECT_TRUE(Commanders().TryUnlockCommander("BOREA"));
    Commanders().SetSelectedCommander("BOREA");

    Restart();
    EXPECT_EQ(Commanders().CurrentlyAssignedCommanderId(), "BOREA");
    EXPECT_EQ(Balance("BOREA"), -0.25f);
    SetBalance("BOREA", 99);
    // A commander already unlocked is refused before anything is paid, so the 99 shards stay and
    // no second event is sent.
    EXPECT_FALSE(Commanders().TryUnlockCommander("BOREA"));
    EXPECT_EQ(Balance("BOREA"), 99);
    EXPECT_THAT(SentEvents(), ElementsAre(SentEvent{"commander_unlock", {{"commander_id", "BOREA"}}}));
}

TEST_F(ProgressionTest, ACommanderPaysForEachLevelUpToItsLastRow) {
    StartReporting();
    const auto cost = Commanders().GetCommanderDefinition("SELENE")->GetLevelData(1).UpgradeCost();
    SetBalance("SELENE", 1000);
    // One gold short, with shards in plenty, so gold alone causes the refusal.
    SetBalance("Gold", cost.GoldCost() - 1);
    EXPECT_FALSE(Commanders().TryLevelUpCommander("SELENE"));
    EXPECT_THAT(SentEvents(), IsEmpty());

    SetBalance("Gold", cost.GoldCost());
    EXPECT_TRUE(Commanders().TryLevelUpCommander("SELENE"));
    // Paying the gold is reported first, with the level being reached in its source, and the
    // upgrade itself last.
    EXPECT_EQ(SentEvents().front()[StandardParameter::Source], "LevelUpCommander(2) SELENE");
    EXPECT_EQ(SentEvents().back(),
              (SentEvent{"commander_upgrade", {{"commander_id", "SELENE"}, {"commander_level", "2"}}}));
    Restart();
    EXPECT_EQ(Balance("Gold"), 0);
    EXPECT_EQ(Balance("SELENE"), 1000 - cost.ShardCost());

    SetBalance("Gold", 100'000);
    for (int level = 3; level <= 5; ++level) {
        EXPECT_TRUE(Commanders().TryLevelUpCommander("SELENE"));
    }
    // Level 5 is the last row, so a further try must fail and leave both balances as they are.
    const std::pair before(Balance("Gold"), Balance("SELENE"));
    EXPECT_FALSE(Commanders().TryLevelUpCommander("SELENE"));
    EXPECT_EQ(std::pair(Balance("Gold"), Balance("SELENE")), before);

    // Changes the level in memory alone; Load has to bring back the saved 5.
    Commanders().GetCommanderStatus("SELENE").Level = 1;
    Commanders().Load();
    EXPECT_EQ(Commanders().GetCommanderStatus("SELENE").Level, 5);
}

TEST_F(ProgressionTest, AnUnknownCommanderIsRefused) {
    EXPECT_FALSE(Commanders().TryUnlockCommander("X"));
    EXPECT_FALSE(Commanders().TryLevelUpCommander("X"));
    EXPECT_THROW(Commanders().GetCommanderModel("X", 1), std::out_of_range);
    EXPECT_EQ(Commanders().GetCommanderDefinition("X"), nullptr);
    EXPECT_FALSE(Commanders().GetCommanderStatus("X").IsUnlocked);
    // Five calls with an unknown id leave two messages, so some of them give their answer without
    // reporting an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Definition data with the commander id \"X\" doesn't exist.",
                                          "Status data with the commander id \"X\" doesn't exist."));
}

TEST_F(ProgressionTest, TheCampaignsChestsReachTheTopLevelAndUnlockEveryCommander) {
    const auto pay = [&](const Meta::Data::ChestDefinitionSO& chest) {
        const auto amass = [&](const auto& amounts) {
            for (const auto& [id, amount] : amounts) {
                WalletRepo().Entity().Amass(id, static_cast<float>(amount));
            }
        };
        amass(chest.CharacterShardAmountMap());
        amass(chest.CommanderShardAmountMap());
        amass(chest.SoftCurrencyAmountMap());
        // Turns the chest's experience into levels at once, so that the caller can see newly
        // earned level chests.
        Players().CheckLevelUp();
    };

    for (const auto* level : Levels().GetAllLevelInfo()) {
        EXPECT_EQ(Levels().GetLevelProgress(level->ID).WaveId, 0);
        for (const auto& milestone : level->Rewards) {
            const bool teachesCommanders = level->ID == "2" && milestone.WaveId == 5;
            if (teachesCommanders) {
                EXPECT_EQ(Balance("BOREA"), 0);
            }
            pay(*milestone.Chest);
            EXPECT_TRUE(!teachesCommanders || Players().GetLastUnclaimedLevel() != 0);
            // A level chest may itself raise the level and so offer another one. Marking each as
            // claimed moves the loop on; without it the same level would come back for ever.
            while (const int reached = Players().GetLastUnclaimedLevel()) {
                pay(*Players().GetLevelUpReward(reached));
                Players().MarkLevelUpRewardClaimed(reached);
            }
            if (teachesCommanders) {
                // Unlocking has to come first, and && skips the upgrade if it fails. The balance
                // was 0 before this milestone, so its chest and the level chests it opens must
                // cover the shards for both.
                EXPECT_TRUE(Commanders().TryUnlockCommander("BOREA") && Commanders().TryLevelUpCommander("BOREA"));
            }
        }
    }
    EXPECT_TRUE(Commanders().TryUnlockCommander("AZAR"));
    EXPECT_EQ(Players().Entity().ProgressionInfo.Level(), Players().TopLevel());
}

} // namespace
} // namespace Tarnwick::Brennova
