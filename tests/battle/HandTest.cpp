/*
 * Plays the hand of block cards in a battle that still waits for its first wave. Prepare restarts
 * the game and finds the hand and the board, Deal fixes the mana and the cards, and touches at the
 * slots then turn or drag them. Results are read back from the scene: positions of children turned
 * into grid cells, the mana left and the analytics events sent. Later tests build the deck, the
 * hint search and a world-space block directly, or let a bot play the hand.
 */
#include "battle/hints/PuzzleBlockHintManager.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/TimeScale.h"
#include "engine/audio/Sound.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PlacingStrategy.h"
#include "support/BattleTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const BlockShape Single{{0, 0}};
const BlockShape Pair{{0, 0}, {1, 0}};
const BlockShape Corner{{0, 0}, {1, 0}, {0, 1}};
// Play counts real seconds, and the hint test runs at double speed, so this wait must not shrink
// with the time scale.
constexpr float HintSeconds = 5;

// The cost is written to both the card and its layout, so that the two agree.
CharacterCard Card(float cost, const BlockShape& cells, const std::string& type = "ACHILLES") {
    CharacterCard card{.CharacterType = type, .ManaCost = cost};
    card.BlockLayout->ManaCost = cost;
    card.BlockLayout->UnitPositions = cells;
    return card;
}

/// The first level, waiting for the player before its first wave.
class HandTest : public BattleTest {
protected:
    void SetUp() override { Prepare(); }

    // Also called again by tests that change the options. A restart replaces the scene, so both
    // references must be found anew afterwards.
    void Prepare() {
        Restart();
        OpenBattle();
        hand = FindInScene<PuzzleBlockManager>();
        board = FindInScene<GridManager>();
        Play(1);
    }

    // The added cards fill the slots from 1 in the given order, and those after the third wait for
    // the next deal. The refresh costs 0, which leaves the mana at the given amount.
    void Deal(float mana, const std::vector<CharacterCard>& cards) {
        Battle()->GetMana().ResetMana(mana);
        hand->GetDeck().AddCardToDeck(cards);
        hand->RefreshCharacterCards(0, true);
        Play(0.5f);
    }

    static Ref<Object> Slot(int number) { return FindInScene(fmt::format("Slot{}", number)); }
    static Ref<PuzzleBlockControllerUI> Held(int number) { return Slot(number)->Get<PuzzleBlockControllerUI>(); }
    void Drop(int slot, const BlockShape& cells) { Drag(Sight::CenterOf(Slot(slot)), TouchToCover(cells)); }
    float Mana() const { return Battle()->GetMana().CurrentMana(); }

    // Inactive children are skipped. The cells keep the order of the children, which some callers
    // compare as well.
    BlockShape CellsOfChildren(std::string_view parent) const {
        BlockShape cells;
        for (const Ref<Object>& child : FindInScene(parent)->Children()) {
            if (child->IsActiveSelf()) {
                cells.push_back(board->MainGrid().GetXY(child->Position()));
            }
        }
        return cells;
    }

    Ref<PuzzleBlockManager> hand;
    Ref<GridManager> board;
};

TEST_F(HandTest, ATapTurnsACardForGoodAndNoOther) {
    // Deal gets a copy of this card, but the copy points to the same layout, so the turn can be
    // read here afterwards.
    const CharacterCard card = Card(3, Corner);
    Deal(6, {card, Card(3, Corner)});
    Tap(Slot(1));
    // A quarter turn takes (x, y) to (y, -x): (1, 0) becomes (0, -1) and (0, 1) becomes (1, 0),
    // while the order of the cells stays.
    EXPECT_EQ(card.BlockLayout->UnitPositions, (BlockShape{{0, 0}, {0, -1}, {1, 0}}));
    EXPECT_EQ(Held(2)->CharacterCard().BlockLayout->UnitPositions, Corner);
    EXPECT_TRUE(Slot(1)->Child(5)->Find("0,-1"));
    EXPECT_EQ(SentEvents("block_rotate").at(0)["block_type"], "(0, 0), (0, -1), (1, 0)");

    // With turning switched off the second tap must send nothing, so the count stays at 1.
    board->UpdateRotateStatus(false);
    Tap(Slot(1));
    EXPECT_EQ(SentEvents("block_rotate").size(), 1u);
}

TEST_F(HandTest, EveryShapeStaysOnItsCardInEveryTurn) {
    const BlockShape longest{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
    Deal(6, {Card(1, Pair)});
    // The deal comes in the middle of a turn.
    Tap(Slot(1));
    // The last shape starts at (4, 4), far from its origin, so it lands in the middle only if it
    // is centred by its bounds.
    Deal(6, {Card(1, longest), Card(1, Corner), Card(1, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {4, 6}})});
    for (int turn = 0; turn < 4; ++turn) {
        for (int slot = 1; slot <= 3; ++slot) {
            const Rect well = Slot(slot)->Find("Well")->WorldRect();
            // The bounds grow from the centre of the well, so tiles that lie to one side pull the
            // centre of the bounds away and fail the distance check.
            Rect all{well.Center(), well.Center()};
            for (const Ref<Object>& tile : Held(slot)->PuzzleBlockController()->GetGetTransformList()) {
                all = {glm::min(all.min, tile->WorldRect().min), glm::max(all.max, tile->WorldRect().max)};
            }
            EXPECT_TRUE(well.Contains(all.min) && well.Contains(all.max)) << slot << " in turn " << turn;
            EXPECT_LT(glm::distance(all.Center(), well.Center()), 0.1f) << slot << " in turn " << turn;
            Tap(Slot(slot));
        }
        // Gives the turn time to play before the tiles are measured again.
        Play(0.3f);
    }
}

TEST_F(HandTest, ADropPutsAFighterOnEachCellOnAnyScreen) {
    for (const int height : {1920, 2340}) {
        // The height must be set before Prepare, because the restart is what brings it into the
        // scene.
        options.screenHeight = height;
        Prepare();
        Deal(6, {Card(3, Corner, "LEONID")});
        const BlockShape cells{{5, 0}, {6, 0}, {5, 1}};
        Drop(1, cells);
        // Compared in order: the fighters must follow the cells of the layout, starting with its
        // origin at (5, 0).
        EXPECT_EQ(CellsOfChildren("Fighters"), cells);
        EXPECT_TRUE(board->MainGrid().HasItem(5, 1));
        EXPECT_EQ(Mana(), 3);
        EXPECT_TRUE(Held(1)->IsUsed);
        const SentEvent placed = SentEvents("block_placed").back();
        EXPECT_EQ(placed["unit_type"], "LEONID");
        EXPECT_EQ(placed["mana_cost"], "3");
    }
}

TEST_F(HandTest, TheDraggedBlockShowsWhereItWouldBeRefused) {
    Deal(6, {Card(2, Pair)});
    // Takes a cell without putting an object in it. A null item still counts as occupied.
    board->MainGrid().FillCell(3, 3, nullptr);
    // Pairs of a good and a bad place: beside and on the taken cell, at the right edge and over
    // the left one, in the lowest row and above the top one.
    const std::pair<BlockShape, bool> places[] = {{{{0, 3}, {1, 3}}, true}, {{{2, 3}, {3, 3}}, false},
                                                  {{{5, 6}, {6, 6}}, true}, {{{-1, 2}, {0, 2}}, false},
                                                  {{{2, 0}, {3, 0}}, true}, {{{2, 7}, {3, 7}}, false}};
    for (const auto& [cells, isValid] : places) {
        TouchDown(Sight::CenterOf(Slot(1)));
        // The touch is 40 off in both directions, and the block must still snap to the same cells.
        TouchMove(TouchToCover(cells) + Vec2(40, -40), 0.1f);
        EXPECT_THAT(CellsOfChildren("DraggedBlock"), UnorderedElementsAreArray(cells));
        EXPECT_EQ(FindInScene("DraggedBlock")->Child(4)->Find("Pop/Valid")->IsActiveInHierarchy(), isValid);
        // A valid place would spend the card on release. Resetting the block first lets the
        // release place nothing, so the mana stays at 6 and the next round drags the same card.
        // Refused places go through the real release.
        if (isValid) {
            board->ResetCurrentPuzzleBlock();
        }
        TouchUp();
        EXPECT_THAT(CellsOfChildren("Fighters"), IsEmpty());
        EXPECT_EQ(Mana(), 6);
    }
}

// Child 4 of the dragged block and child 5 of the slot are found by index, so a child inserted
// before them breaks this. One is active exactly while the other is not, whether the shape has
// one, six or two cells.
TEST_F(HandTest, TheTutorialCanTellADragByTwoChildren) {
    Deal(6, {Card(1, Single), Card(1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}), Card(1, Pair)});
    const Ref<Object> dragged = FindInScene("DraggedBlock");
    // Slot 1 comes round again to show that an earlier drag leaves its state clean.
    for (const int slot : {1, 2, 3, 1}) {
        TouchDown(Sight::CenterOf(Slot(slot)));
        EXPECT_FALSE(dragged->Child(4)->IsActiveInHierarchy());
        TouchMove(Sight::CenterOf(Slot(slot)) - Vec2(0, 60));
        EXPECT_TRUE(dragged->Child(4)->IsActiveInHierarchy());
        EXPECT_FALSE(Slot(slot)->Child(5)->IsActiveInHierarchy());
        TouchUp();
        EXPECT_FALSE(dragged->Child(4)->IsActiveInHierarchy());
        EXPECT_TRUE(Slot(slot)->Child(5)->IsActiveInHierarchy());
    }
}

TEST_F(HandTest, ACardThatIsTooDearIsGreyAndCannotBePlayed) {
    Deal(4, {Card(2, Single), Card(2, Single), Card(2.01f, Single)});
    const auto portrait = [](int slot) { return Slot(slot)->Find("Portrait/Bust")->Get<Image>()->sprite.Name(); };
    // This leaves 2 mana. A card costing exactly 2 can still be paid, one costing 2.01 cannot.
    Drop(1, {{0, 0}});
    EXPECT_EQ(portrait(2), "portraits/achilles");
    EXPECT_EQ(portrait(3), "portraits/achilles_grey");
    // The first of these drops fails for want of mana, the second because the card in slot 1 has
    // been used, so one fighter remains.
    Drop(3, {{1, 0}});
    Drop(1, {{2, 0}});
    EXPECT_EQ(CellsOfChildren("Fighters").size(), 1u);

    // Adds 1 to the 2 that are left. The portrait must change at once, without any time played.
    Battle()->GetMana().UpdateMana(1);
    EXPECT_EQ(portrait(3), "portraits/achilles");
}

TEST_F(HandTest, TheThirdCardBringsAFreeDealAndOnlyAPaidOneIsCounted) {
    const auto refreshes = [] { return *AnalyticsEventManager::GetData<int>("RefreshButtonUsed"); };
    // The first three cards cost 3 of the 6 mana together. Using the last of them deals 7, 8 and
    // 0, and the paid refresh later brings up the 9.
    Deal(6, {Card(1, Single), Card(1, Single), Card(1, Single), Card(7, Pair), Card(8, Pair), Card(0, Pair),
             Card(9, Pair)});
    for (int slot = 1; slot <= 3; ++slot) {
        Drop(slot, {{slot, 0}});
    }
    EXPECT_EQ(Held(1)->CharacterCard().ManaCost, 7);
    // The event must describe the card that was dropped, not the pair that has already taken its
    // slot.
    EXPECT_EQ(SentEvents("block_placed").back()["block_type"], "(0, 0)");
    EXPECT_EQ(Mana(), 3);

    // A price of 3.5 is more than the 3 mana left, so nothing is dealt or counted. The next call,
    // at exactly 3, goes through.
    hand->RefreshCharacterCards(3.5f, false);
    EXPECT_EQ(refreshes(), 0);
    hand->RefreshCharacterCards(3, false);
    EXPECT_EQ(Held(1)->CharacterCard().ManaCost, 9);
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(Mana(), 0);
}

TEST_F(HandTest, AFighterTakesItsTypesBoostsAndFreesItsCellWhenItFalls) {
    const auto model =
        LoadAsset<StrategyConsistentData>("blackboards/roguelike").GetObjectByKey<CharacterModel>("ACHILLES");
    // Both boosts go on the shared model, but the new fighter is expected to take over the damage
    // one and not the physical resistance one.
    model->GetDamageModifier().AddModifier("boost", 50);
    model->GetPhysicalResModifier().AddModifier("boost", 50);
    Deal(6, {Card(1, Single)});
    Drop(1, {{2, 3}});

    const auto fighter = board->MainGrid().GetItem(2, 3).As<Character::CharacterBehaviour>();
    EXPECT_EQ(fighter->GetModel().GetDamageModifier().ModifierList().at("boost"), 50);
    EXPECT_THAT(fighter->GetModel().GetPhysicalResModifier().ModifierList(), IsEmpty());
    // Raising the event is enough to free the cell, no damage is needed.
    fighter->UnitDied.Raise();
    EXPECT_TRUE(board->MainGrid().CheckCellIsEmpty(2, 3));
}

TEST_F(HandTest, TheDeckHoldsTheTeamsCardsAndGoesRound) {
    const auto model = LoadAsset<Character::Repo::CharacterRepo>("units/characters").GetCharacterModel("LEONID", 1);
    std::vector<BlockShape> expected;
    for (const BlockLayout* layout : model->BlockLayoutList) {
        // A layout is in the deck as often as its Amount says, so amounts of 2 and 1 make three
        // cards.
        expected.insert(expected.end(), layout->Amount, layout->UnitPositions);
    }
    Deck deck({model});
    const CharacterCard first = deck.GetTopCard();
    std::vector<BlockShape> drawn{first.BlockLayout->UnitPositions};
    while (drawn.size() < expected.size()) {
        drawn.push_back(deck.GetTopCard().BlockLayout->UnitPositions);
    }
    // The order of the draw is left open, but one round must hold exactly these cards, and the
    // draw after it must give the first card again.
    EXPECT_THAT(drawn, UnorderedElementsAreArray(expected));
    EXPECT_EQ(deck.GetTopCard().BlockLayout, first.BlockLayout);
}

TEST_F(HandTest, AHintMarksTheCheapestCardThatFitsUntilTheHandIsTouched) {
    // Spans eight columns and fits nowhere, so the cheapest card is passed over for the one that
    // costs 2 in slot 3.
    const BlockShape tooWide{{0, 0}, {7, 0}};
    TimeScale::SetScale(2);
    Deal(6, {Card(3, Corner), Card(1, tooWide), Card(2, Single)});
    Play(HintSeconds - 1);
    EXPECT_THAT(CellsOfChildren("Hints"), IsEmpty());
    Play(1);
    EXPECT_THAT(CellsOfChildren("Hints"), ElementsAre(Vec2i(Battle()->GetEnemyColumnList().at(0), 0)));
    EXPECT_TRUE(Sight::Find("Slot3/Hint"));

    // Slot 1 is not the hinted one: a touch on another card clears the hint too.
    Tap(Slot(1));
    EXPECT_THAT(CellsOfChildren("Hints"), IsEmpty());
    EXPECT_FALSE(Sight::Find("Slot3/Hint"));
}

TEST_F(HandTest, WithoutManaTheHintPointsAtTheFightButton) {
    // The card costs 0 and could be paid, yet with no mana the hint goes to the button.
    Deal(0, {Card(0, Single)});
    Play(HintSeconds);
    const Ref<Object> finger = Sight::Find("FightHint");
    ASSERT_TRUE(finger);
    EXPECT_THAT(CellsOfChildren("Hints"), IsEmpty());
    Tap("FightButton");
    EXPECT_FALSE(finger->IsActiveSelf());
}

TEST_F(HandTest, ASecondTapOnStartDoesNotTurnTheCardThatSlidesUnderIt) {
    Deal(6, {Card(1, Pair), Card(1, Pair), Card(1, Pair)});
    // A point on the button at the height where the middle card passes. The first tap starts the
    // fight and the quick ones after it meet the moving card.
    const Vec2 start(Sight::CenterOf(Slot(2)).x, Sight::CenterOf(Sight::Find("FightButton")).y);
    for (int tap = 0; tap < 8; ++tap) {
        TouchDown(start);
        TouchUp();
    }
    EXPECT_TRUE(IsIn<Stage::State::CombatState>());
    EXPECT_THAT(SentEvents("block_rotate"), IsEmpty());
}

TEST_F(HandTest, InTheWorldTheStepBetweenTilesIsNotRounded) {
    PuzzleBlock block(LoadTemplate("battle/hand/world_tile"), Spawn("{name: Container}"), 0.1f, 0.3f);
    block.CreateShape(Pair);
    // World units are large compared with a tile, and rounding to whole units would turn 0.2 into
    // 0.
    EXPECT_FLOAT_EQ(block.GetTransformPositionByCellPosition({1, 0}).x, 0.2f);
}

TEST_F(HandTest, TheSearchPrefersLowRowsInEnemyColumns) {
    Grid grid(4, 3, 1, Vec2(0));
    grid.FillCell(1, 0, nullptr);
    const PuzzleBlockHint search(grid);
    // The origin of the shape goes into a listed column if it can, as low as possible, here to (2,
    // 0).
    EXPECT_EQ(search.GetHint(Pair, {2, 0}), (BlockShape{{3, 0}, {2, 0}}));
    // In column 0 the lowest row fails because (1, 0) is taken, so the origin moves up to (0, 1)
    // rather than to another column.
    EXPECT_EQ(search.GetHint(Corner, {0}), (BlockShape{{1, 1}, {0, 1}, {0, 2}}));
    // The second cell lies left of the origin, so an origin in column 0 would leave the grid. The
    // search falls back to the lowest free place anywhere, with the origin at (3, 0).
    EXPECT_EQ(search.GetHint({{0, 0}, {-1, 0}}, {0}), (BlockShape{{3, 0}, {2, 0}}));
    // Needs four rows where the grid has three, and no place is an empty result.
    EXPECT_THAT(search.GetHint({{0, 0}, {0, 3}}, {1}), IsEmpty());
}

TEST_F(HandTest, ALayoutIsOneToSixDistinctCells) {
    for (const char* cells : {"[]", "[[0, 0], [1, 0], [0, 0]]", "[[0,0], [1,0], [2,0], [3,0], [4,0], [5,0], [6,0]]"}) {
        // The content is written before the restart so that the new run can load it. Doubled
        // braces are literal ones for fmt.
        WriteContent("data/trial.yaml", fmt::format("layout: {{class: BlockLayout, UnitPositions: {}}}", cells));
        Restart();
        EXPECT_THAT([] { LoadAsset<BlockLayout>("trial/layout"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("distinct cells")));
    }
}

TEST_F(HandTest, TheCarelessBotsDropsAreNeverRefused) {
    Deal(30, {});
    int cancels = 0;
    const Tracked listener;
    Audio::Started().Subscribe(&listener,
                               [&](SoundEvent sound, SoundInstance) { cancels += sound.Name() == "effects/cancel"; });
    // A drop off the board on purpose: it proves that the listener hears a refusal, so a count
    // that stays at 1 afterwards means something.
    Drop(1, {{-3, 0}});
    ASSERT_EQ(cancels, 1);
    ASSERT_TRUE(Bot(*this, PlayStyle::Careless).PlayUntil(&IsIn<Stage::State::CombatState>, 60));
    EXPECT_GT(CellsOfChildren("Fighters").size(), 15u);
    EXPECT_EQ(cancels, 1);
}

TEST_F(HandTest, TheSensibleBotRefreshesADearHandAndPutsMeleeBeforeRanged) {
    CharacterCard archer = Card(2, Pair, "ODYSSEUS");
    archer.AttackRangeType = AttackRangeType::Ranged;
    // None of the first three can be paid with 5 mana, so the bot has to refresh. The two cards it
    // can then afford take 4, which leaves 1 for the refresh.
    Deal(5, {Card(9, Pair), Card(9, Pair), Card(9, Pair), archer, Card(2, Pair), Card(9, Pair)});
    ASSERT_TRUE(Bot(*this).PlayUntil([&] { return Mana() == 0; }, 10));

    // Sums of the rows, under true for ACHILLES and false for the archers. Both cards are pairs,
    // so the sums compare fairly, and a higher row is nearer the enemy.
    std::map<bool, int> rows;
    for (const Ref<Object>& fighter : FindInScene("Fighters")->Children()) {
        rows[fighter->Name().starts_with("ACHILLES")] += board->MainGrid().GetXY(fighter->Position()).y;
    }
    EXPECT_GT(rows.at(true), rows.at(false));
}

} // namespace
} // namespace Tarnwick::Brennova
