/*
 * Casts spells at a prepared wave and checks markers, damage, cost, cooldown, messages and game
 * speed. StartWith puts the spell into the first slot, pins five goblins at known places and fixes
 * the mana at 10. A cast is a touch: PickUp presses the slot, AimAt moves over the board and the
 * release casts or is refused. Wounds are then compared with the numbers in the spell's own asset,
 * so the tests follow a change of balance. The last tests cover the bots, the commander's spell
 * book and the spell descriptions.
 */
#include "battle/BattleViewTest.h"
#include "battle/spells/SpellBookManager.h"
#include "battle/spells/SpellEffectAssets.h"
#include "battle/spells/SpellIndicatorAssets.h"
#include "core/runtime/CoroutineHelper.h"
#include "core/runtime/TimeScale.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/CastingStrategy.h"
#include "support/SentEvents.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {
namespace {

using Enemy::EnemyBehaviour;
using testing::ElementsAre;
using testing::HasSubstr;

class SpellsTest : public BattleViewTest {
protected:
    /// The middle of the board's cell (3, 3).
    static constexpr Vec2 Middle{0, 2.5f};

    /// Starts a wave with that spell in the first slot. Five goblins stand still: four in the middle, one in a corner.
    void StartWith(const std::string& spell, int waves = 2) {
        UseWaves(std::vector<std::string>(waves, "{Enemies: g8 g8 g8 g8 g8 . .}"));
        OpenBattle();
        asset = &LoadAsset<SpellDefinitionSO>("spells/" + spell);
        Book().InjectSpell(asset, 0);
        PressStart();
        goblins = Enemies();
        // Offsets from Middle in the order of the goblins, so index 4 is the one in the corner in
        // every test.
        const Vec2 places[]{{0, 0}, {-0.9f, 0}, {0.9f, 0}, {0, 0.9f}, {-3, 3}};
        for (std::size_t i = 0; i < goblins.size(); ++i) {
            goblins[i]->StopCombat();
            // Without defence a wound equals the damage in the asset, and the tests can compare
            // exactly.
            goblins[i]->GetStat().MagicalDefense = 0;
            goblins[i]->GetObject()->SetPosition(Middle + places[i]);
        }
        Play(1);
        // Regeneration stops before the mana is set, so that no tick can add to the 10.
        CoroutineHelper::Instance()->StopRoutine("ManaRegen");
        Battle()->GetMana().SetValue(10);
    }

    static SpellBookManager& Book() { return *FindInScene<SpellBookManager>(); }
    static float ManaLeft() { return Battle()->GetMana().CurrentMana(); }
    // Near 0 just after a cast, and 1 when the spell is ready.
    static float IconFill() { return Sight::Find("Spell1/Icon")->Get<Image>()->fillAmount; }
    static int MarkerCount() {
        return std::ranges::count(Sight::ActiveObjects(), "SpellMarker", [](Ref<Object> each) { return each->Name(); });
    }
    // Valid after StartWith. The cast is to a reference, so it throws if the asset holds another
    // kind of effect.
    template <class Effect> const Effect& Numbers() const { return dynamic_cast<Effect&>(*asset->SpellEffectStrategy); }

    void PickUp() { TouchDown(Sight::CenterOf(Sight::Find("Spell1"))); }
    void AimAt(Vec2 point) {
        TouchMove(TouchToAimAt(point));
        // A few steps pass so that the markers and the look of the aim catch up with the touch.
        Step(3);
    }
    void Drop(Vec2 point) {
        PickUp();
        AimAt(point);
        TouchUp();
    }

    /// Casts at the middle, and checks all that every spell has in common.
    void CastAndExpect(int markers, const char* visual) {
        PickUp();
        EXPECT_EQ(Time::Speed(), Book().BulletTime());
        // Nothing on the board is aimed at yet, so the look starts as invalid.
        EXPECT_TRUE(IsShown("Overlay/Line") && IsShown("SpellBall") && IsShown("Look/Invalid"));
        AimAt(Middle);
        EXPECT_TRUE(IsShown("Look/Valid"));
        EXPECT_EQ(MarkerCount(), markers);
        TouchUp();

        EXPECT_EQ(Time::Speed(), 1);
        // Counts on the 10 mana from StartWith, so a test must not spend any before this.
        EXPECT_EQ(ManaLeft(), 10 - asset->ManaCost);
        EXPECT_LT(IconFill(), 0.1f);
        EXPECT_TRUE(FindInScene(visual));
        ExpectNoDrag();
    }

    static void ExpectNoDrag() {
        for (const char* part : {"Overlay/Line", "SpellBall", "SpellDrag/Indicator", "SpellMarker", "Spell1/Glow"}) {
            EXPECT_FALSE(IsShown(part)) << part;
        }
    }

    /// With some defence, a hit that was passed on from the last target would hurt the next one less.
    void Shield() {
        for (const auto& goblin : goblins) {
            goblin->GetStat().MagicalDefense = 10;
        }
    }

    static Ref<Character::CharacterBehaviour> PlaceWounded(const std::string& type) {
        auto& repo = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
        // One below the middle, within reach of the area, and with 1 HP so that any healing shows.
        const auto fighter = repo.CreateCharacterObject(*repo.GetCharacterModel(type, 1), Middle - Vec2(0, 1));
        fighter->SetHP(1);
        return fighter;
    }

    // Damage taken, in the order of goblins.
    std::vector<float> Wounds() const {
        std::vector<float> wounds;
        for (const auto& goblin : goblins) {
            wounds.push_back(goblin->GetStat().MaxHP - goblin->HP());
        }
        return wounds;
    }

    // Set by StartWith and null before it.
    SpellDefinitionSO* asset = nullptr;
    std::vector<Ref<EnemyBehaviour>> goblins;
};

TEST_F(SpellsTest, SmiteStrikesOneEnemyWhenItsBoltLands) {
    StartWith("smite_1");
    CastAndExpect(1, "Smite");
    Play(0.3f);
    // The mana is already spent, but the bolt is still on its way.
    EXPECT_THAT(Wounds(), testing::Each(0));
    Play(2);
    EXPECT_THAT(Wounds(), ElementsAre(Numbers<SpellEffect_SmiteSO>().Damage, 0, 0, 0, 0));
    EXPECT_FALSE(FindInScene("Smite"));

    const SentEvent sent = SentEvents("spell_cast").at(0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.parameters) {
        keys.push_back(key);
    }
    // The order of the keys is checked too, not just their presence.
    EXPECT_THAT(keys,
                ElementsAre("chapter_play_id", "spell_name", "spell_id", "spell_manacost", "spell_result",
                            "spell_resultmessage", "cast_firststatus", "cast_time", "level_name", "level_id", "wave"));
    EXPECT_EQ(sent["spell_result"], "Success");
    EXPECT_EQ(sent["cast_firststatus"], "True");
    EXPECT_NEAR(std::stof(sent["cast_time"]), 0.1f, 0.05f);
}

TEST_F(SpellsTest, BlizzardFreezesAndHurtsAllAlikeEvenInAPause) {
    StartWith("blizzard_1");
    Shield();
    CastAndExpect(4, "Blizzard");
    // The spell has to go on working while the game's time stands still.
    TimeScale::SetScale(0);
    Play(0.6f);
    const float wound = Wounds()[0];
    EXPECT_GT(wound, 0);
    EXPECT_LT(wound, Numbers<SpellEffect_BlizzardSO>().Damage);
    // The wound is below the full damage because of the defence, and equal for the four: the
    // reduction is worked out anew for each target.
    EXPECT_THAT(Wounds(), ElementsAre(wound, wound, wound, wound, 0));
    EXPECT_TRUE(dynamic_cast<const StunState*>(goblins[3]->CurrentState()));
    EXPECT_FALSE(dynamic_cast<const StunState*>(goblins[4]->CurrentState()));
}

TEST_F(SpellsTest, FireballHurtsNoMoreThanItsCountAndSkipsTheDead) {
    StartWith("fireball_1");
    Shield();
    CastAndExpect(4, "Fireball");
    Play(0.2f);
    const auto& numbers = Numbers<SpellEffect_FireballSO>();
    const float wound = std::ranges::max(Wounds());
    EXPECT_LT(wound, numbers.Damage);
    // More goblins stand in the area than the spell may hit, so exactly MaxTargetCount share the
    // wound and the rest of the five have none.
    EXPECT_EQ(std::ranges::count(Wounds(), wound), numbers.MaxTargetCount);
    EXPECT_EQ(std::ranges::count(Wounds(), 0), 5 - numbers.MaxTargetCount);

    // Injecting the spell again makes it ready without waiting for the cooldown.
    Book().InjectSpell(asset, 0);
    Drop(Middle);
    // Dies after the release but before the hit, so the spell meets a dead target and must pass
    // over it.
    Slay(goblins[0]);
    Play(0.2f);
    EXPECT_EQ(Enemies().size(), 4u);
}

TEST_F(SpellsTest, SlowTakesItsPercentageOffThoseInItsArea) {
    StartWith("slow_1");
    const float speed = goblins[0]->GetStat().MovementSpeed;
    CastAndExpect(4, "Slow");
    EXPECT_FLOAT_EQ(goblins[0]->GetStat().MovementSpeed,
                    speed * (1 - Numbers<SpellEffect_SlowSO>().SlowPercentage / 100));
    EXPECT_EQ(goblins[4]->GetStat().MovementSpeed, speed);
}

TEST_F(SpellsTest, CurseWeakensTheWholeBoard) {
    StartWith("curse_1");
    const float damage = goblins[4]->GetStat().AttackDamage;
    // Five markers, so the goblin in the corner is included even though the aim is at the middle.
    CastAndExpect(5, "Curse");
    EXPECT_FLOAT_EQ(goblins[4]->GetStat().AttackDamage,
                    damage * (1 - Numbers<SpellEffect_CurseSO>().DamageReducePercentage / 100));
    EXPECT_EQ(FindInScene("Curse")->LocalScale(), Vec2(7));
}

TEST_F(SpellsTest, HealMendsFightersAndNoEnemy) {
    StartWith("heal_1");
    const auto fighter = PlaceWounded("LEONID");
    // As badly hurt as the fighter and in the same area, so being spared shows that enemies are
    // left out.
    goblins[0]->SetHP(1);
    CastAndExpect(1, "Heal");
    EXPECT_EQ(fighter->HP(), 1 + Numbers<SpellEffect_HealSO>().HealAmount);
    EXPECT_EQ(goblins[0]->HP(), 1);
}

TEST_F(SpellsTest, EachRefusalSaysWhyAndCostsNothing) {
    StartWith("smite_1");
    const auto expectRefusal = [&](Vec2 aim, float mana, const char* text) {
        Battle()->GetMana().SetValue(mana);
        Drop(aim);
        EXPECT_EQ(TextOf("Message/Frame/Text"), text);
        EXPECT_EQ(SentEvents("spell_cast").back()["spell_resultmessage"], text);
        EXPECT_EQ(ManaLeft(), mana);
        // The card depends on the mana alone. It also appears when the message is about the
        // cooldown.
        EXPECT_EQ(IsShown("NoManaCard"), mana == 0);
        EXPECT_EQ(Time::Speed(), 1);
        ExpectNoDrag();
    };
    expectRefusal({0, 7}, 10, "Büyü yanlış yerleştirildi!");
    expectRefusal(Middle, 0, "Enerjin yeterli değil!");
    // Exactly the cost is enough for a cast, which starts the cooldown needed by the next refusal.
    Battle()->GetMana().SetValue(asset->ManaCost);
    Drop(Middle);
    // Both reasons hold here, and the cooldown is the one reported. Once it is over, the same
    // attempt reports the missing energy.
    expectRefusal(Middle, 0, "Büyü yenileniyor...");

    TimeScale::SetScale(0);
    Play(asset->Cooldown);
    EXPECT_EQ(IconFill(), 1) << "the cooldown runs in real time";
    TimeScale::SetScale(1);
    expectRefusal(Middle, 0, "Enerjin yeterli değil!");
}

TEST_F(SpellsTest, MarkersFollowTheAimAndALongLineSnaps) {
    StartWith("blizzard_1");
    PickUp();
    AimAt(Middle);
    EXPECT_TRUE(IsShown("Overlay/Line"));
    // The place of the goblin in the corner, so the four markers of the middle must shrink to one.
    AimAt({-3, 5.5f});
    EXPECT_EQ(MarkerCount(), 1);
    Play(1);
    EXPECT_FALSE(IsShown("Overlay/Line"));
    EXPECT_TRUE(IsShown("SpellBall"));
}

TEST_F(SpellsTest, ADragLeavesNothingPendingForTheNext) {
    StartWith("smite_1");
    // A refused drop leaves its line and description closing while the next drag begins at once.
    // Four seconds are long enough for a leftover timer to hide the new ones.
    Drop({0, 7});
    PickUp();
    Play(4);
    EXPECT_TRUE(IsShown("Overlay/Line")) << "the last line was snapping at its release";
    EXPECT_TRUE(IsShown("SpellDescription")) << "the last description was about to close";
    TouchUp();
    Play(1);

    // A short tap must cancel the description that its press had set up.
    Tap("Spell1");
    EXPECT_FALSE(PlayUntil([] { return IsShown("SpellDescription"); }, 2));
}

TEST_F(SpellsTest, AWaveThatEndsInMidDragLeavesNothingAndTheRightSpeed) {
    // After the first of two waves the chosen speed of 2 returns. After the last wave the result
    // screen sets 1, which the closing book must not overwrite.
    for (const auto& [waves, speed] : {std::pair(2, 2.0f), std::pair(1, 1.0f)}) {
        Restart();
        StartWith("blizzard_1", waves);
        TimeScale::SetScale(2);
        PickUp();
        AimAt(Middle);
        Play(1.5f);
        std::ranges::for_each(goblins, Slay);
        Await([] { return !IsShown("SpellBookView"); }, 15);
        EXPECT_EQ(Time::Speed(), speed) << "the result screen keeps its own speed";
        EXPECT_FALSE(IsShown("SpellDescription"));
        // Reads the glow's own flag, since under the closed view it would be out of sight even if
        // left on, and would come back with the view.
        EXPECT_FALSE(Book().GetObject()->Find("SpellBookView/Slots/Spell1/Glow")->IsActiveSelf());
        ExpectNoDrag();
        // The finger lifts after the drag was ended for it, and that must not cast.
        TouchUp();
        EXPECT_THAT(SentEvents("spell_cast"), testing::IsEmpty());
    }
}

TEST_F(SpellsTest, ClosingTheBookKeepsASpeedChosenSinceTheLastCast) {
    StartWith("smite_1");
    Drop(Middle);
    // Chosen after the cast had restored speed 1. Closing must not restore that older speed again.
    TimeScale::SetScale(2);
    std::ranges::for_each(goblins, Slay);
    Await([] { return !IsShown("SpellBookView"); });
    EXPECT_EQ(Time::Speed(), 2);
}

TEST_F(SpellsTest, TheTutorialsSmiteWantsItsCellUntilItIsForced) {
    StartWith("smite_tutorial");
    TimeScale::SetScale(0);
    // The middle is not the wanted cell, so the drop is refused and costs nothing.
    Drop(Middle);
    EXPECT_EQ(ManaLeft(), 10);

    Book().SetBulletTime(0);
    PickUp();
    TimeScale::SetScale(0);
    const Vec2i cell =
        dynamic_cast<SpellIndicatorBehavior_SingleTargetSO_FTUE&>(*asset->SpellIndicatorStrategy).TargetPos;
    // Middle is the centre of cell (3, 3) and cells are one unit apart, so a target of (2, 4)
    // would be aimed at with an offset of (-1, 1).
    AimAt(Middle + Vec2(cell - 3));
    EXPECT_TRUE(IsShown("Look/Valid") && IsShown("SpellDescription"));

    const SpellDefinition& spell = *FindInScene<SpellItemWSController>()->GetCurrentSpell();
    // Forcing acts on the spell being dragged, not on its asset. The effect and the indicator both
    // need the new target, and then even a release off the board strikes it.
    dynamic_cast<SpellIndicatorBehavior_SingleTarget_FTUE&>(*spell.SpellIndicatorStrategy).SetForced();
    dynamic_cast<SpellEffect_Smite_FTUE&>(*spell.SpellEffectStrategy).SetTarget(goblins[4]->GetObject()->Position());
    FindInScene<IndicatorItemController>()->InjectTarget(goblins[4]->GetObject());
    AimAt({0, 8});
    TouchUp();
    EXPECT_EQ(FindInScene("Smite")->Position(), goblins[4]->GetObject()->Position());

    // InjectSpell returns the asset it replaces, which is how the tutorial's spell is seen to give
    // way to the normal one.
    EXPECT_EQ(Book().InjectSpell(&LoadAsset<SpellDefinitionSO>("spells/smite_1"), Book().GetIndexOfSpell("SMITE")),
              asset);
    EXPECT_EQ(IconFill(), 1) << "the spell put back is ready";
    Play(0.5f);
    // The bolt was in flight during the swap and must still land.
    EXPECT_GT(Wounds()[4], 0);
}

TEST_F(SpellsTest, OnlyASensibleBotCastsAndItAimsAtTheCrowd) {
    StartWith("blizzard_1");
    Bot(*this, PlayStyle::Careless).Play(2);
    EXPECT_EQ(ManaLeft(), 10);
    Bot(*this).Play(2);
    // Four full hits mean that the bot aimed at the group and not at the lone goblin.
    EXPECT_EQ(std::ranges::count(Wounds(), Numbers<SpellEffect_BlizzardSO>().Damage), 4);
}

TEST_F(SpellsTest, TheBotHealsFightersButNoRock) {
    StartWith("heal_1");
    PlaceWounded("ROCK WALL");
    Bot(*this).Play(2);
    // The wall is as wounded as a fighter would be, so unspent mana shows that the bot told them
    // apart.
    EXPECT_EQ(ManaLeft(), 10);
    const auto fighter = PlaceWounded("LEONID");
    Bot(*this).Play(2);
    EXPECT_GT(fighter->HP(), Numbers<SpellEffect_HealSO>().HealAmount);
}

TEST_F(SpellsTest, TheBookHoldsTheCommandersSpellsAtTheSavedLevel) {
    auto& repo = LoadAsset<Commander::Data::CommanderRepo>("commanders/repo");
    // Saved before the battle opens, because the book takes its spells from that level. Index 1 is
    // the second slot.
    repo.GetCommanderStatus("SELENE").Level = 2;
    OpenBattle();
    PressStart();
    EXPECT_EQ(Book().GetIndexOfSpell("HEAL"), 1);
    EXPECT_TRUE(IsShown("Spell2"));
    EXPECT_FALSE(IsShown("Spell3"));
}

TEST_F(SpellsTest, TooFewSlotsAreAContentError) {
    // One slot for a commander with two spells must fail while the book is being made, not later
    // in a battle.
    const std::string book = "{from: battle/spells/book, set: {SpellBookManager._spellBookItemList: [Spell1]}}";
    EXPECT_THAT([&] { Spawn(book); }, testing::ThrowsMessage<std::exception>(HasSubstr("SELENE has 2 spells")));
}

TEST_F(SpellsTest, EveryDescriptionStatesTheNumbersOfItsEffect) {
    for (const auto* commander :
         LoadAsset<Commander::Data::CommanderRepo>("commanders/repo").GetAllCommanderDefinitions()) {
        for (const auto& row : commander->LevelData()) {
            EXPECT_FALSE(row.Spells().empty());
            for (const auto& spell : row.Spells()) {
                const Fields fields = Fields::Of(*spell->SpellEffectStrategy);
                for (const char* name : {"Damage", "FreezeDuration", "DamageReducePercentage", "Duration",
                                         "MaxTargetCount", "HealAmount", "SlowPercentage"}) {
                    // Effects differ in their fields, and a name that an effect lacks is skipped.
                    if (const Field* field = fields.Find(name)) {
                        std::string number = fmt::to_string(field->As<int>() ? *field->As<int>() : *field->As<float>());
                        // The descriptions use a decimal comma, so 2.5 is looked for as 2,5. A
                        // space or a percent sign must stand before the number and a space after
                        // it, so that 5 is not found inside 15.
                        std::ranges::replace(number, '.', ',');
                        EXPECT_THAT(spell->Info.Description(), testing::ContainsRegex("[ %]" + number + " "));
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Brennova
