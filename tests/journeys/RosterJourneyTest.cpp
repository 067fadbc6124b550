// The fighters in the menu, played by touches: the roster, its overlay, the detail screen, the picker, the team row.

#include "core/analytics/AnalyticsEventManager.h"
#include "meta/roster/CharacterDetailView.h"
#include "meta/roster/CharacterSelectionView.h"
#include "meta/roster/RosterView.h"
#include "meta/roster/Team.h"
#include "meta/roster/TeamView.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "support/MenuTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Main::UI;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// An id also names the fighter's card in the scene and the currency in which that fighter's cards
// are counted.
const std::string Jackal = "JACKAL TEMPLE GUARDIAN";
const std::string Wizard = "BABYLONIAN WIZARD";

class RosterJourney : public MenuTest {
protected:
    // Fetched at each call, because a relaunch builds new views. The result is empty when the view
    // is not open, which the bot test uses to see that the detail screen has closed.
    static Ref<RosterView> Roster() { return FindInScene<RosterView>(); }
    static Ref<CharacterDetailView> Detail() { return FindInScene<CharacterDetailView>(); }
    static CharacterStatus& Status(const std::string& id) { return Fighters().GetCharacterStatus(id); }

    // Keeps the order in which the cards are found below the holder, which is what the tests
    // compare.
    static std::vector<std::string> CardsIn(Ref<Object> holder) {
        std::vector<std::string> ids;
        for (const auto& card : holder->GetAllBelow<CharacterView>()) {
            ids.push_back(card->Id());
        }
        return ids;
    }

    static void UnlockEveryone() {
        for (CharacterStatus& status : Fighters().GetCharacterStatuses()) {
            status.IsUnlocked = true;
        }
        // Saves the fighters as a whole, so levels a test has set beforehand are stored along with
        // the unlocking.
        Fighters().Save();
    }

    void OpenRoster() {
        Relaunch();
        TapAndWait("RosterToggle");
    }

    void TapCard(const std::string& id) {
        const std::string card = "Collection/Cards/" + id;
        // No further than it takes, which leaves the card at the list's lower edge.
        for (float position = 1; !CanTap(card) && position >= 0; position -= 0.05f) {
            Roster()->Scroll->SetVerticalPosition(position);
        }
        TapAndWait(card);
    }

    // The overlay offers one button or the other, depending on whether the cards suffice for an
    // upgrade; both lead to the detail screen.
    void OpenDetail(const std::string& id) {
        TapCard(id);
        TapAndWait(CanTap("UpdateButton") ? "UpdateButton" : "InfoButton");
    }

    // Only for a fighter outside the team, since the overlay of a member has no SelectButton.
    void OpenPicker(const std::string& id) {
        TapCard(id);
        TapAndWait("SelectButton");
    }
};

TEST_F(RosterJourney, AFighterIsUnlockedUpgradedAndFieldedAcrossRestarts) {
    // Unlocking the first takes 10 of the 15 cards and leaves 5, just enough, with the 50 gold,
    // for one upgrade. The 14 cards of GREEK ORACLE are one too few, so that fighter stays locked.
    Give({{"Gold", 50}, {Jackal, 15}, {"GREEK ORACLE", 14}});
    OpenRoster();
    EXPECT_THAT(CardsIn(Roster()->Unlocked), ElementsAre("ACHILLES", Wizard, "LEONID", "ODYSSEUS", Jackal));
    EXPECT_THAT(CardsIn(Roster()->Locked),
                ElementsAre("GREEK ORACLE", "HORUS GUARDIAN", "SLAVIC CLERIC", "WEREBEAR", "WERECHEETAH"));

    // Opening the roster did the unlocking. It has to be saved by then, and it costs cards but no
    // gold.
    Relaunch();
    EXPECT_TRUE(Status(Jackal).IsUnlocked);
    EXPECT_EQ(Balance(Jackal), 5);
    EXPECT_EQ(Balance("Gold"), 50);
    TapAndWait("RosterToggle");
    TapCard(Jackal);
    TapAndWait("UpdateButton");
    TapAndWait("UpgradeButton");
    EXPECT_EQ(Detail()->LevelText->text, "2");
    // Cards and gold are used up, so a second tap must change nothing. The single level-up event
    // below confirms it.
    TapAndWait("UpgradeButton");
    const auto levelUps = SentEvents("character_levelup");
    ASSERT_EQ(levelUps.size(), 1);
    EXPECT_EQ(levelUps[0]["character_id"], Jackal);
    EXPECT_EQ(levelUps[0]["character_level"], "2");
    EXPECT_THAT(testing::PrintToString(SentEvents()), testing::HasSubstr("UpgradeCharacter(2) " + Jackal));
    TapAndWait("Main/CloseButton");
    EXPECT_EQ(Roster()->Unlocked->Find(Jackal)->Get<CharacterProgressView>()->LevelText->text, "Seviye 2");

    OpenRoster();
    EXPECT_EQ(Status(Jackal).Level, 2);
    EXPECT_EQ(Balance(Jackal), 0);
    EXPECT_EQ(Balance("Gold"), 0);
    OpenPicker(Jackal);
    // Tapping a slot puts the chosen fighter in that member's place, here the third.
    Tap("Slot3/LEONID");

    // Closed while the two cards are still in the air.
    Relaunch();
    // The swap has to be saved at the tap, not when the animation ends.
    const Ref<Object> row = FindInScene<TeamView>()->TeamHolder;
    EXPECT_THAT(CardsIn(row), ElementsAre("ACHILLES", Wizard, Jackal, "ODYSSEUS"));
    EXPECT_EQ(row->Child(2)->Get<CommanderItemView>()->title->text, "Seviye1 Selene");

    OpenScene("Level1");
    Play(1);
    std::map<std::string, int> fielded;
    for (int slot = 1; slot <= 4; ++slot) {
        // The battle publishes its fighters slot by slot, so this checks that the saved team and
        // levels reach the level itself.
        const auto model = AnalyticsEventManager::GetData<CharacterModel>(fmt::format("CharacterSlot{}", slot));
        fielded[model->CharacterType] = model->Level;
    }
    EXPECT_THAT(fielded,
                UnorderedElementsAre(Pair("ACHILLES", 1), Pair(Wizard, 1), Pair(Jackal, 2), Pair("ODYSSEUS", 1)));
}

TEST_F(RosterJourney, TheCollectionListsTheTeamThenByLevelThenById) {
    // The team comes first, whatever its levels: ODYSSEUS leads it at level 2, and the three at
    // level 1 follow by id. WEREBEAR at level 9 heads only the others.
    Status("ODYSSEUS").Level = 2;
    Status("WEREBEAR").Level = 9;
    UnlockEveryone();
    OpenRoster();
    EXPECT_THAT(CardsIn(Roster()->Unlocked),
                ElementsAre("ODYSSEUS", "ACHILLES", Wizard, "LEONID", "WEREBEAR", "GREEK ORACLE", "HORUS GUARDIAN",
                            Jackal, "SLAVIC CLERIC", "WERECHEETAH"));
    EXPECT_FALSE(Roster()->LockedSection->IsActiveSelf());
}

TEST_F(RosterJourney, TheOverlayFollowsTheFocusAndNeverLeavesTheListFrozen) {
    Give({{Jackal, 10}, {"LEONID", 5}});
    OpenRoster();
    // A card in the team row does not open the overlay; only those in the collection do.
    TapAndWait("Team/Cards/LEONID");
    EXPECT_FALSE(Sight::Find("SelectedView"));

    TapCard("ACHILLES");
    EXPECT_TRUE(CanTap("InfoButton"));
    EXPECT_FALSE(Sight::Find("SelectButton"));
    // The list is held still while the overlay lies over it. Every way of closing the overlay has
    // to free it again, and so each one is tried below.
    EXPECT_FALSE(Roster()->Scroll->IsEnabled());
    TapCard("LEONID");
    EXPECT_TRUE(CanTap("UpdateButton")) << "the cards suffice, and Gold is not asked for";
    for (const char* elsewhere : {"RosterView/Header", "RosterToggle"}) {
        TapCard("ODYSSEUS");
        TapAndWait(elsewhere);
        EXPECT_FALSE(Sight::Find("SelectedView")) << elsewhere;
        EXPECT_TRUE(Roster()->Scroll->IsEnabled()) << elsewhere;
    }

    // Closing the picker without a swap must also take away the overlay it was opened from.
    OpenPicker(Jackal);
    TapAndWait("Header/CloseButton");
    EXPECT_FALSE(Sight::Find("SelectedView"));
    EXPECT_TRUE(Roster()->Scroll->IsEnabled());
}

TEST_F(RosterJourney, ThePickerTakesOneSwapForEachOpening) {
    UnlockEveryone();
    OpenRoster();
    OpenPicker(Jackal);
    Tap("Slot1/ACHILLES");
    // The first tap has used up this opening, so ODYSSEUS keeps the fourth slot.
    Tap("Slot4/ODYSSEUS");
    Play(1);
    EXPECT_THAT(CardsIn(Roster()->Selected), ElementsAre(Jackal, Wizard, "LEONID", "ODYSSEUS"));

    // Closed in mid-swap and opened again at once: the first swap stands, and its end closes nothing.
    OpenPicker("ACHILLES");
    Tap("Slot2/" + Wizard);
    Tap("Header/CloseButton");
    // One frame after closing, the wizard's card is tapped and the picker opened again, while the
    // first swap is still moving. The end of that animation must not close the new picker.
    Step();
    Tap("Collection/Cards/" + Wizard);
    Step(2);
    Tap("SelectButton");
    Play(1);
    ASSERT_TRUE(FindInScene<CharacterSelectionView>());
    // The new opening has a swap of its own, so the wizard who just lost the second slot takes the
    // third.
    Tap("Slot3/LEONID");
    Play(1);
    EXPECT_THAT(CardsIn(Roster()->Selected), ElementsAre(Jackal, "ACHILLES", Wizard, "ODYSSEUS"));
}

TEST_F(RosterJourney, AMemberMissingFromTheSlotFileCanBeSwappedOut) {
    // The slots are saved with the old team and the flags changed afterwards: LEONID is in the
    // file but not selected, and Jackal is selected but not in the file. Jackal has to fill the
    // gap at slot 3, or it could not be swapped out.
    Fighters().SaveSlotIndicies();
    Status("LEONID").IsSelected = false;
    Status(Jackal).IsSelected = true;
    UnlockEveryone();
    OpenRoster();
    OpenPicker("WEREBEAR");
    Tap("Slot3/" + Jackal);
    OpenRoster();
    EXPECT_THAT(CardsIn(Roster()->Selected), ElementsAre("ACHILLES", Wizard, "WEREBEAR", "ODYSSEUS"));
}

TEST_F(RosterJourney, AnUpgradeNeedsGoldCardsAndAFurtherLevel) {
    struct Case {
        int level;
        float gold;
        float cards;
        bool isOffered;
    };
    OpenRoster();
    OpenDetail("ACHILLES");
    // The first case has exactly the price, the next two are one gold and one card short. Level 9
    // can still rise, while level 10 with the same balance cannot.
    for (const Case& each :
         {Case{1, 50, 5, true}, {1, 49, 5, false}, {1, 50, 4, false}, {9, 9000, 90, true}, {10, 9000, 90, false}}) {
        SetBalance("Gold", each.gold);
        SetBalance("ACHILLES", each.cards);
        // Bound again after the balances change, with the level handed over directly, so the
        // fighter's saved level plays no part.
        Detail()->Bind("ACHILLES", each.level);
        EXPECT_EQ(CanTap("UpgradeButton"), each.isOffered) << each.level << " " << each.gold << " " << each.cards;
        EXPECT_EQ(Detail()->StatusView->UpgradeIndicators[0]->IsActiveSelf(), each.isOffered);
    }
}

TEST_F(RosterJourney, FiguresAreWrittenTheTurkishWay) {
    Give({{"ACHILLES", 3}});
    OpenRoster();
    OpenDetail("ACHILLES");
    const Fields achilles = Fields::Of(Fighters().GetCharacterDefinition("ACHILLES"));
    // Index 2 is the row of level 3, the level bound below. The figures are set here, so the test
    // does not depend on the balance of the game.
    CharacterLevelData& row = achilles.Find("_characterLevelData")->As<std::vector<CharacterLevelData>>()->at(2);
    row.AttackDamage = 18.5f;
    row.AttackSpeed = 1.1f;
    row.CriticalHitChance = 0.1f;
    row.CriticalHitMultiplier = 2;
    row.TargetingRange = 1.2f;
    Detail()->Bind("ACHILLES", 3);
    EXPECT_EQ(Detail()->DamageText->text, "19") << "18.5 is rounded away from zero";
    // Decimals take a comma and the percent sign stands in front: a chance of 0.1 becomes %10,0
    // and a multiplier of 2 becomes %200.
    EXPECT_EQ(Detail()->AttackSpeedText->text, "1,10");
    EXPECT_EQ(Detail()->CritiacalHitChangeText->text, "%10,0");
    EXPECT_EQ(Detail()->CritiacalHitMultiplierText->text, "%200");
    EXPECT_EQ(Detail()->AttackRangeText->text, "1,20 Kare");
    EXPECT_EQ(Detail()->AttackTypeText->text, "Yakın");
    // Three cards of the ten that the next level needs, so the slider stands at 0.3.
    EXPECT_EQ(Detail()->ProgressView->ProgressText->text, "3/10");
    EXPECT_FLOAT_EQ(Detail()->ProgressView->ProgresSlider->value, 0.3f);
}

TEST_F(RosterJourney, EveryCardsButtonsAreInReachAndEveryTextFits) {
    for (CharacterStatus& status : Fighters().GetCharacterStatuses()) {
        status.Level = 10;
        // Cards to spare, for which the top level must offer no upgrade.
        Give({{status.Id, 100}});
    }
    UnlockEveryone();
    OpenRoster();
    for (const std::string& id : CardsIn(Roster()->Unlocked)) {
        SCOPED_TRACE(id);
        TapCard(id);
        const Rect overlay = Sight::Find("SelectedView")->WorldRect();
        const Rect list = Roster()->Scroll->GetObject()->WorldRect();
        // Two opposite corners inside the list mean that the whole overlay is inside.
        EXPECT_TRUE(list.Contains(overlay.min) && list.Contains(overlay.max));
        // InfoButton must be there although the fighter has 100 cards, because nothing is left to
        // upgrade at the top level.
        TapAndWait("InfoButton");
        ASSERT_EQ(Detail()->Id(), id);
        ExpectNoClippedText();
        TapAndWait("DetailsToggle");
        ExpectNoClippedText();
        TapAndWait("Main/CloseButton");
    }
}

TEST_F(RosterJourney, TheBotFieldsAStrongerFighterAndUpgradesItsTeamUnlessCareless) {
    // WEREBEAR's cards are its price for unlocking, 30, and for three upgrades, 5, 8 and 10, which
    // brings it to level 4. ODYSSEUS has enough for one.
    Give({{"Gold", 950}, {"WEREBEAR", 30 + 5 + 8 + 10}, {"ODYSSEUS", 5}, {"GREEK ORACLE", 15}});
    OpenRoster();
    OpenDetail("ODYSSEUS");
    // The careless bot has to leave the detail screen without buying, although the upgrade is
    // affordable. The same wallet then goes to the default bot.
    ASSERT_TRUE(Bot(*this, PlayStyle::Careless).PlayUntil([] { return !Detail(); }, 5));
    EXPECT_EQ(Balance("Gold"), 950);

    Give({{"SLAVIC CLERIC", 50}});
    Relaunch();
    ASSERT_TRUE(
        Bot(*this).PlayUntil([] { return Status("WEREBEAR").Level == 4 && Status("ODYSSEUS").Level == 2; }, 60));
    EXPECT_TRUE(Status("SLAVIC CLERIC").IsUnlocked);
    EXPECT_TRUE(Status("WEREBEAR").IsSelected);
    // Names only the two who must have stayed, and leaves open whose place WEREBEAR took. Both
    // entries have to be std::string, or the type of the list could not be deduced.
    EXPECT_THAT(CardsIn(Roster()->Selected), testing::IsSupersetOf({Wizard, std::string("ODYSSEUS")}));
}

} // namespace
} // namespace Tarnwick::Brennova
