/*
 * Checks the boosts offered between waves, from the weighted draw to their effect on the battle.
 * Most battle tests follow one path: OpenWith trims the deck asset and opens a battle, a wave is
 * won, AwaitOffer reads the cards, and a tap picks one. The effect is then measured and compared
 * with Stated, the number printed on the card, so text and behaviour have to agree. Because the
 * deck is trimmed, an id can be looked up only if its chain was kept. The sandbox tests at the end
 * need no battle and work by key presses.
 */
#include <numeric>
#include <set>

#include "battle/boosts/RoguelikeManager.h"
#include "battle/boosts/kinds/ForestTrap.h"
#include "battle/hand/GridManager.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PlacingStrategy.h"
#include "support/BattleTest.h"
#include "support/Figures.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Stage::State;
using Character::CharacterBehaviour;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hands out the loaded asset itself and not a copy, so a change made before OpenBattle shapes the
// deck of that battle.
RogueLikeConfigSO& DeckConfig() {
    return LoadAsset<RogueLikeConfigSO>("boosts/deck");
}

/// The last number on the card of that boost.
float Stated(const std::string& id) {
    // The list holds the first level of each chain, and the later ones hang on NextLevel. So
    // "forest_trap_2" is found behind "forest_trap_1". An id that matches but has no figure in its
    // text ends in the exception too.
    for (RogueLikeDataSO* boost : DeckConfig().RogueLikeOptionList) {
        for (; boost; boost = boost->NextLevel) {
            if (const std::vector<float> figures = FiguresIn(boost->Desc); boost->Id == id && !figures.empty()) {
                return figures.back();
            }
        }
    }
    throw std::invalid_argument("No boost states a number as " + id);
}

/// The first level with waves of one goblin, and the game's own boosts.
class BoostsTest : public BattleTest {
protected:
    /// Keeps only these boosts in the deck, and offers that many at a pick.
    void OpenWith(const std::vector<std::string>& ids, int offered = 1) {
        UseWaves(std::vector<std::string>(6, "{Gold: 10, Enemies: . . . g1 . . .}"));
        DeckConfig().RandomOptionCount = offered;
        // Compares the first levels only, so `ids` has to name those; the later levels stay
        // reachable through them.
        std::erase_if(DeckConfig().RogueLikeOptionList,
                      [&](auto* boost) { return std::ranges::find(ids, boost->Id) == ids.end(); });
        // Catches a misspelt id, which would otherwise just leave the deck shorter. A failed
        // ASSERT returns from this helper before the battle is opened.
        ASSERT_EQ(DeckConfig().RogueLikeOptionList.size(), ids.size());
        OpenBattle();
        // Only the first card, so that the screen has to make the others.
        const auto view = FindInScene<RogueLikeView>(Hidden::Include);
        // Reaches the view's own list of cards through its described fields. Each card is switched
        // off before the loop's step drops it from the list.
        auto& cards = *Fields::Of(*view).Find("itemViewList")->As<std::vector<Ref<RoguelikeItemView>>>();
        for (; cards.size() > 1; cards.pop_back()) {
            cards.back()->GetObject()->SetActive(false);
        }
    }

    /// Plays from a won wave to its pick; gives the ids on offer, or none when it is skipped.
    std::vector<std::string> AwaitOffer() {
        // A skipped pick goes straight on to the next preparation, so waiting for the view alone
        // would not end. No card is in the scene then, and the list stays empty.
        Await([] { return FindInScene<RogueLikeView>() || IsIn<PrePrepareState>(); });
        std::vector<std::string> ids;
        for (const auto& card : FindAllInScene<RoguelikeItemView>()) {
            ids.push_back(card->Data().Id);
        }
        return ids;
    }

    // Asks for exactly one card with that id, so it suits only a battle opened with one boost per
    // pick.
    void WinAndPick(const std::string& id) {
        WinWave();
        ASSERT_THAT(AwaitOffer(), ElementsAre(id));
        TapWhenReady("Card1");
        ASSERT_TRUE(IsIn<PrePrepareState>());
        PlayUntilIn<PrepareState>();
    }

    void WinWithoutAnOffer() {
        WinWave();
        EXPECT_THAT(AwaitOffer(), IsEmpty());
        PlayUntilIn<PrepareState>();
    }

    static Grid& Board() { return FindInScene<GridManager>()->MainGrid(); }

    /// Deals a card of one such fighter, and drags it to the cell.
    Ref<CharacterBehaviour> Place(const std::string& type, Vec2i cell) {
        // The layout is cut down to one unit at the origin, so the card covers a single cell. The
        // fighter returned is read back from the board at that cell, which ties the result to
        // where the drop landed.
        CharacterCard card{.CharacterType = type};
        card.BlockLayout->UnitPositions = {{0, 0}};
        Play(1);
        const auto hand = FindInScene<PuzzleBlockManager>();
        hand->GetDeck().AddCardToDeck({card, card, card});
        hand->RefreshCharacterCards(0, true);
        Play(0.5f);
        Drag(Sight::CenterOf(FindInScene("Slot1")), TouchToCover({cell}));
        return Board().GetItem(cell.x, cell.y).As<CharacterBehaviour>();
    }
};

TEST_F(BoostsTest, TheDrawGivesTheLightestAndEarliestOptionOneChanceMoreThanItsWeight) {
    // Pairs of weights and expected chances. In {3, 1, 1} the lightest weight is 1 and its
    // earliest holder is the second option, which gives {3, 2, 1}. In {0, 0} only the first gets a
    // chance, so the other can't be drawn first.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> weightsAndChances{
        {{0, 5, 5}, {1, 5, 5}}, {{1, 1}, {2, 1}}, {{3, 1, 1}, {3, 2, 1}}, {{0, 0}, {1, 0}}};
    for (const auto& [weights, chances] : weightsAndChances) {
        StrategyConsistentData blackboard;
        std::vector<RL_ForestTrapSO> boosts(weights.size());
        RogueLikeDeck deck({}, blackboard);
        for (std::size_t i = 0; i < boosts.size(); ++i) {
            boosts[i].Id = std::to_string(i);
            boosts[i].Weight = weights[i];
            deck.CreateAndAddRogueLikeData(boosts[i]);
        }
        const int count = static_cast<int>(boosts.size());
        std::vector<int> drawnFirst(count);
        // Draws 2000 times per chance: 12000 draws for {3, 2, 1}, with about 6000, 4000 and 2000
        // first places. Divided by 2000 these are the chances again, and the tolerance of 0.12
        // stands for 240 draws.
        for (int left = 2000 * std::reduce(chances.begin(), chances.end()); left > 0; --left) {
            const auto options = deck.GetOptions(count);
            // Asking for as many options as there are boosts has to give each of them once.
            ASSERT_EQ(std::set(options.begin(), options.end()).size(), boosts.size());
            ++drawnFirst[std::stoi(options[0]->Id)];
        }
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(drawnFirst[i] / 2000.0, chances[i], 0.12) << testing::PrintToString(weights);
        }
        // One option more than the deck holds gives none at all, not a shorter list. This is the
        // case in which a pick is skipped.
        EXPECT_THAT(deck.GetOptions(count + 1), IsEmpty());
    }
}

TEST_F(BoostsTest, AStatChainReplacesItsBonusOnOneTypePlacedBeforeOrAfterAndThenEnds) {
    const std::pair<std::string, float CharacterStat::*> chains[]{{"damage", &CharacterStat::AttackDamage},
                                                                  {"speed", &CharacterStat::AttackSpeed},
                                                                  {"range", &CharacterStat::TargetingRange}};
    for (const auto& [kind, stat] : chains) {
        SCOPED_TRACE(kind);
        Restart();
        // The cleric is not in the team, so his chain is never offered.
        OpenWith({"ODYSSEUS " + kind + "_1", "SLAVIC CLERIC " + kind + "_1"});
        // The boosted stat over the base stat, so 1 means no bonus.
        const auto bonus = [stat = stat](Ref<CharacterBehaviour> fighter) {
            return fighter->GetModel().ModifiedStat().*stat / fighter->GetStat().*stat;
        };
        const auto veteran = Place("ODYSSEUS", {0, 0});
        const auto other = Place("LEONID", {1, 0});
        for (int level = 0; level < 3; ++level) {
            const std::string id = fmt::format("ODYSSEUS {}_{}", kind, level + 1);
            WinAndPick(id);
            // A new level takes the place of the one before. With 0.2 stated first and 0.4 next,
            // the ratio has to be 1.4, not 1.6 or 1.68. The veteran was placed before the pick and
            // the fighter on the next line after it.
            EXPECT_FLOAT_EQ(bonus(veteran), 1 + Stated(id));
            EXPECT_FLOAT_EQ(bonus(Place("ODYSSEUS", {level, 1})), 1 + Stated(id));
            EXPECT_EQ(bonus(other), 1);
        }
        // The third level was the last of the chain, and the other chain isn't eligible, so
        // nothing is left to offer.
        WinWithoutAnOffer();
        Tap("PauseButton");
        EXPECT_EQ(Sight::Find("BoardInfo/Boosts/Icons")->ChildCount(), 3);
    }
}

TEST_F(BoostsTest, WithMoreRangeAMeleeFighterReachesTheSecondColumn) {
    OpenWith({"ACHILLES range_1"});
    // The goblin comes down the middle column, 3, and the fighter stands in column 1, two columns
    // away.
    Place("ACHILLES", {1, 4});
    WinAndPick("ACHILLES range_1");
    PressStart();
    const auto goblin = Enemies().at(0);
    // The wait also ends when the goblin is gone, so the check after it tells a goblin that was
    // hurt from one that has left the field.
    Await([&] { return !goblin || goblin->HP() < goblin->GetStat().MaxHP; }, 20);
    EXPECT_TRUE(goblin);
}

TEST_F(BoostsTest, TheTrapSlowsForGoodAndALaterOneReplacesIt) {
    OpenWith({"forest_trap_1"});
    WinAndPick("forest_trap_1");
    WinAndPick("forest_trap_2");
    EXPECT_EQ(FindAllInScene<ForestTrapCollider>().size(), 1u);

    const auto goblin = Enemies().at(0);
    // The distance walked down the field in 0.2 seconds. Only the ratio of two such walks is
    // compared, so the goblin's own speed cancels out.
    const auto pace = [&] {
        const float from = goblin->GetObject()->Position().y;
        Play(0.2f);
        return from - goblin->GetObject()->Position().y;
    };
    PressStart();
    const float free = pace();
    Await([&] { return goblin->GetObject()->Position().y < 4; }, 20);
    // With 0.3 stated on the second trap the pace has to fall to 0.7 of the free one. A first trap
    // still at work would push it lower.
    EXPECT_NEAR(pace() / free, 1 - Stated("forest_trap_2"), 0.01f);
}

TEST_F(BoostsTest, RocksFillTheFreeCellsOfTheTopRowAndStopAnEnemy) {
    OpenWith({"rock_wall_1"});
    const auto fighter = Place("LEONID", {0, 6});
    WinAndPick("rock_wall_1");
    // The top row has seven cells and one is taken by the fighter, so six rocks join him and he
    // keeps his place.
    EXPECT_EQ(FindAllInScene<CharacterBehaviour>().size(), 7u);
    EXPECT_EQ(Board().GetItem(0, 6), fighter);

    const auto rock = Board().GetItem(3, 6).As<CharacterBehaviour>();
    PressStart();
    Play(8);
    EXPECT_GT(Enemies().at(0)->GetObject()->Position().y, 6);
    EXPECT_LT(rock->HP(), rock->GetStat().MaxHP);

    // Empties one cell of the row before the second rock boost is picked. The new rock there has
    // the hit points of level 2, while its neighbour, still standing, keeps those of level 1.
    rock->TakeDamage(HitAttempt::Create(1e6f, AttackType::Pure), nullptr);
    // The wave is already running, so the goblin is slain directly instead of through WinWave,
    // which the other tests use for a whole wave.
    Slay(Enemies().at(0));
    AwaitOffer();
    TapWhenReady("Card1");
    EXPECT_EQ(Board().GetItem(3, 6).As<CharacterBehaviour>()->HP(), Stated("rock_wall_2"));
    EXPECT_EQ(Board().GetItem(4, 6).As<CharacterBehaviour>()->HP(), Stated("rock_wall_1"));
}

TEST_F(BoostsTest, TheHealNeedsAFighterAndStaysInTheDeck) {
    OpenWith({"grid_heal"});
    WinWithoutAnOffer();
    const auto fighter = Place("LEONID", {0, 0});
    // The same id has to be on offer again after it was picked, which shows that the pick did not
    // use it up.
    for (int pick = 0; pick < 2; ++pick) {
        fighter->SetHP(1);
        WinAndPick("grid_heal");
        EXPECT_EQ(fighter->HP(), fighter->GetStat().MaxHP);
    }
}

TEST_F(BoostsTest, TheRepairNeedsADamagedWall) {
    OpenWith({"repair_wall"});
    WinWithoutAnOffer();
    Wall().SetValue(10);
    WinWave();
    AwaitOffer();
    // Read after the wave has ended, because a won wave mends the wall too. The difference is then
    // the repair alone.
    const float before = Wall().CurrentHealth();
    TapWhenReady("Card1");
    EXPECT_EQ(Wall().CurrentHealth(), before + Stated("repair_wall"));
}

TEST_F(BoostsTest, TheArmourAddsToWhatEachLaterWaveMends) {
    OpenWith({"reactive_armor"});
    // The wave mends the wall before the pick, so each call measures the picks made before it.
    // With 5 mended at first and 2 stated, the three calls give 5, 7 and 9.
    const auto mendedByAWave = [&] {
        Wall().SetValue(10);
        WinAndPick("reactive_armor");
        return Wall().CurrentHealth() - 10;
    };
    const float plain = mendedByAWave();
    EXPECT_EQ(mendedByAWave(), plain + Stated("reactive_armor"));
    EXPECT_EQ(mendedByAWave(), plain + 2 * Stated("reactive_armor"));
}

TEST_F(BoostsTest, TheSupplyComesAfterItsWaveAndMakesOneRefreshFree) {
    OpenWith({"efficient_supply"});
    // The first win brings no offer, as the supply isn't eligible yet; it is on the card after the
    // second.
    WinWithoutAnOffer();
    WinAndPick("efficient_supply");
    const float mana = Battle()->GetMana().CurrentMana();
    TapWhenReady("RefreshButton");
    EXPECT_EQ(Battle()->GetMana().CurrentMana(), mana);
    TapWhenReady("RefreshButton");
    EXPECT_LT(Battle()->GetMana().CurrentMana(), mana);
}

TEST_F(BoostsTest, ThePickIsSkippedUntilEnoughAreEligibleAndACopiedCardCanBePicked) {
    OpenWith({"rock_wall_1", "forest_trap_1", "efficient_supply"}, 3);
    // Three cards are wanted, but the supply can't come after the first wave. Two eligible boosts
    // are too few, so the pick is skipped; after the second wave all three are there.
    WinWithoutAnOffer();
    WinWave();
    ASSERT_EQ(AwaitOffer().size(), 3u);
    Play(1);
    // OpenWith left the view a single card, so the last one is a copy the view made itself. The
    // second tap must not record the boost again: one icon is expected.
    const auto last = FindAllInScene<RoguelikeItemView>().back();
    Tap(last->GetObject());
    Tap(last->GetObject());
    EXPECT_THAT(FindInScene<RoguelikeManager>()->SelectedSkillIcons(), ElementsAre(last->Data().Icon));
}

TEST_F(BoostsTest, HoldingThePeekShowsTheBoardAndAnEarlyReleaseTurnsBackFromWhereItIs) {
    OpenWith({"rock_wall_1"});
    WinWave();
    AwaitOffer();
    Play(1);
    const auto offer = FindInScene("Offer")->Get<CanvasGroup>();
    const auto hint = FindInScene("PeekHint")->Get<CanvasGroup>();
    const Vec2 button = Sight::CenterOf(FindInScene("PeekButton"));
    TouchDown(button);
    Play(0.3f);
    EXPECT_EQ(std::pair(offer->alpha, hint->alpha), std::pair(0.0f, 1.0f));
    TouchUp();
    Play(0.3f);
    EXPECT_EQ(std::pair(offer->alpha, hint->alpha), std::pair(1.0f, 0.0f));

    // Releases after a single step, when the fade has barely begun. A fade back that started from
    // the hidden state would show an alpha near 0, not above 0.5, and would need more than the 0.1
    // seconds allowed.
    TouchDown(button);
    Step();
    TouchUp();
    EXPECT_GT(offer->alpha, 0.5f);
    EXPECT_LT(offer->alpha, 1);
    Play(0.1f);
    EXPECT_EQ(offer->alpha, 1);
}

TEST_F(BoostsTest, EveryCardFitsItsTextAndNamesItsNumber) {
    OpenBattle();
    FindInScene<RogueLikeView>(Hidden::Include)->Show(true);
    Play(1);
    // One card shows every boost in turn, so the text of each level is measured in the same space.
    const auto card = FindInScene<RoguelikeItemView>();
    for (RogueLikeDataSO* boost : DeckConfig().RogueLikeOptionList) {
        for (; boost; boost = boost->NextLevel) {
            SCOPED_TRACE(boost->Id);
            card->ShowOption(std::make_shared<RogueLikeData>(RogueLikeData{.Name = boost->Name, .Desc = boost->Desc}));
            for (const auto& label : card->GetObject()->GetAllBelow<Label>()) {
                EXPECT_FALSE(label->IsClipped());
            }
            const Fields fields = Fields::Of(*boost);
            for (const char* name : {"DamageBoostPercentage", "AttackSpeedBoostPercentage", "RangeBoostPercentage",
                                     "SlowDownPercentage", "HealAmount", "RepairAmount"}) {
                if (const Field* number = fields.Find(name)) {
                    // The number has to follow a closing tag, with an optional percent sign before
                    // it, and end at a space or the next tag. A field of 20 is therefore not
                    // satisfied by a text that says 200.
                    EXPECT_THAT(boost->Desc, testing::ContainsRegex(fmt::format(">%?{}[ <]", *number->As<float>())));
                }
            }
            // A rock's card states hit points, which are not a field of the boost, so they are
            // taken from the model of the level it spawns.
            if (const Field* level = fields.Find("SpawnCharacterLevel")) {
                const auto& rock = LoadAsset<CharacterDefinition>("fighters/rock_wall");
                const float hitPoints = rock.GetCharacterModelOfLevel(*level->As<int>())->Stat().MaxHP;
                EXPECT_THAT(boost->Desc, HasSubstr(fmt::format(">{} can", hitPoints)));
            }
        }
    }
}

TEST_F(BoostsTest, TheBotTakesWhatTheBoardNeeds) {
    UseWaves(std::vector<std::string>(3, "{Gold: 10, Enemies: . . . g1 . . .}"));
    std::erase_if(DeckConfig().RogueLikeOptionList, [](auto* boost) {
        return boost->Id != "repair_wall" && boost->Id != "LEONID damage_1" && boost->Id != "ACHILLES range_1";
    });
    OpenBattle();
    // The damage makes the repair eligible, and the bot has to prefer it to the two stat boosts
    // left in the deck.
    Wall().SetValue(5);
    WinWave();
    ASSERT_TRUE(Bot(*this).PlayUntil(&IsIn<PrePrepareState>, 15));
    EXPECT_THAT(FindInScene<RoguelikeManager>()->SelectedSkillIcons(), ElementsAre(Sprite::Find("boosts/repair_wall")));
}

using SandboxTest = GameTest;

TEST_F(SandboxTest, EachKeyOfTheUnitSandboxMakesItsOwnTypeAndSpaceClearsThem) {
    OpenScene("UnitSandbox");
    Tap(Vec2(200, 1700));
    const Vec2 marker = FindInScene("Marker")->Position();
    EXPECT_LT(marker.x, -2);
    for (const Key key : {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I}) {
        Press(key);
    }
    for (int digit = 0; digit < 10; ++digit) {
        // Relies on the digit keys having consecutive values from Digit0 on.
        Press(static_cast<Key>(static_cast<int>(Key::Digit0) + digit));
    }
    std::set<std::string> types;
    for (const auto& unit : FindAllInScene<UnitBehaviour>()) {
        const std::string& name = unit->GetObject()->Name();
        // The part of the name before the underscore is the type. Eight letters and ten digits
        // have to give 18 different ones; two keys making the same type would leave the set
        // smaller.
        types.insert(name.substr(0, name.find('_')));
    }
    EXPECT_EQ(types.size(), 18u);
    Play(1);
    const Vec2 goblin = FindInScene<Enemy::EnemyBehaviour>()->GetObject()->Position();
    EXPECT_FLOAT_EQ(goblin.x, marker.x);
    EXPECT_LT(goblin.y, marker.y);

    Play(6);
    Press(Key::Space);
    EXPECT_THAT(FindAllInScene<UnitBehaviour>(), IsEmpty());
    // Lets the emptied scene run on, so that anything still scheduled by the removed units falls
    // within the test.
    Play(5);
}

TEST_F(SandboxTest, TheEffectSandboxShowsBothEffectsAndStartsAllButItsGoblin) {
    OpenScene("EffectSandbox");
    const Ref<Object> goblin = FindInScene<Enemy::EnemyBehaviour>()->GetObject();
    for (const auto& [key, icon] : {std::pair(Key::A, "fx/status_stun"), std::pair(Key::B, "fx/status_burn")}) {
        Press(key);
        // Looks at the same place after each key, so the burn has to be found where the stun was.
        EXPECT_EQ(goblin->Find("Status")->GetBelow<SpriteRenderer>()->sprite.Name(), icon);
    }
    const auto kobold = LoadAsset<Enemy::Repo::EnemyRepo>("units/enemies").CreateEnemyObject("KOBOLD", 1)->GetObject();
    kobold->SetParent(FindInScene("Enemies"));
    kobold->SetPosition({2, 7});
    Press(Key::Space);
    Play(1);
    EXPECT_LT(kobold->Position().y, 7);
    // After Space the kobold added by hand walks down, while the scene's own goblin has to stay
    // exactly where it stood.
    EXPECT_EQ(goblin->Position(), Vec2(0, 2.5f));
}

} // namespace
} // namespace Tarnwick::Brennova
