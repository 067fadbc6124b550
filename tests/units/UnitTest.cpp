/*
 * Drives fighters, enemies, the wall and some of their helpers through small simulated fights, and
 * checks damage, status effects, movement, animation and combat sound. A test places units with
 * the fixture's helpers, sets the stats it depends on, lets time run with Step, Play, PlayUntil or
 * Travel, and compares the outcome. Elapsed time adds up across those calls, so the expected
 * numbers hold only for the durations and the order given. The suite name is an alias of
 * BattlefieldTest, which supplies the shared setup.
 */
#include "BattlefieldTest.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "units/feedback/ParticlePlayer.h"

namespace Tarnwick::Brennova {
namespace {

using UnitTest = BattlefieldTest;

// The steps that the defence reaches decide the amount, whatever their order in the list. A
// defence of 12 reaches 0, 5 and 10 and takes off 3.058; with {1, 4}, a defence of 3.9 takes off 1
// and a defence of 4 takes off 1.96.
TEST_F(UnitTest, DefenceTakesOffAFlatAmountByItsStep) {
    using enum AttackType;
    const std::vector<float> steps{20, 0, 10, 5};
    // A physical 3 less 3.058 would drop below zero, so the expected 1 shows a flat amount and a
    // floor of 1. That floor even lifts a physical 0.2 to 1, while a pure 0.5 stays as it is.
    const struct {
        std::vector<float> steps;
        float physicalDefense;
        AttackType type;
        float offered;
        float dealt;
    } cases[] = {
        {steps, 12, Physical, 20, 16.942f}, {steps, 12, Physical, 3, 1},  {steps, 12, Pure, 20, 20},
        {steps, 12, Pure, 0.5f, 0.5f},      {steps, 12, Magical, 20, 20}, {{1, 4}, 3.9f, Physical, 20, 19},
        {{1, 4}, 4, Physical, 20, 18.04f},  {{4}, 3, Physical, 20, 20},   {{}, 50, Physical, 20, 20},
        {{}, 50, Physical, 0.2f, 1},
    };
    for (const auto& each : cases) {
        CharacterStat defender;
        defender.PhysicalDefense = each.physicalDefense;
        const DefenseConfig config{.defenseSteps = each.steps};
        EXPECT_NEAR(config.CalculateDamage(HitAttempt::Create(each.offered, each.type), defender), each.dealt, 1e-3)
            << "case " << &each - cases;
    }
}

TEST_F(UnitTest, BonusesAddUpByKeyAndLeaveTheBaseAlone) {
    const auto model = Characters().GetCharacterModel("ACHILLES", 1);
    model->Stat().AttackDamage = 40;
    // Taken before the modifiers change, so the check below also proves that the refresh updates
    // this same object.
    const CharacterStat& held = model->ModifiedStat();
    // A second value under one key replaces the first: boost 10 and aura 15 make 25 percent, and
    // 40 * 1.25 = 50. Adding up both boosts would give 70.
    model->GetDamageModifier().AddModifier("boost", 50);
    model->GetDamageModifier().AddModifier("boost", 10);
    model->GetDamageModifier().AddModifier("aura", 15);
    model->GetRangeModifier().AddModifier("boost", 100);
    model->RefreshModifiedStat();

    EXPECT_EQ(held.AttackDamage, 50);
    EXPECT_EQ(model->Stat().AttackDamage, 40);
    EXPECT_EQ(model->AttackRangeType(), AttackRangeType::Melee);
    // The modifiers belong to this model alone; a character created from it starts without them.
    EXPECT_THAT(Characters().CreateCharacterObject(*model, {})->GetModel().GetDamageModifier().ModifierList(),
                testing::IsEmpty());
}

TEST_F(UnitTest, FightersAndEnemiesDodgeOnScalesOfTheirOwn) {
    // Hits of 0 damage let the unit live through a thousand rolls.
    const auto dodgesIn1000 = [](Ref<ICombatAgent> unit, float chance) {
        unit->GetStat().DodgeChance = chance;
        int dodges = 0;
        for (int hit = 0; hit < 1000; ++hit) {
            dodges += unit->TakeDamage(HitAttempt::Create(0, AttackType::Pure), nullptr).Type == GuardType::Dodge;
        }
        return dodges;
    };
    // A fighter's chance is a fraction of 1 and an enemy's counts in thousandths, so 0.25 and 250
    // mean the same. The standard deviation is about 14 dodges, which leaves a margin of 50 ample
    // room.
    EXPECT_NEAR(dodgesIn1000(AddFighter("ODYSSEUS", {}), 0.25f), 250, 50);
    EXPECT_NEAR(dodgesIn1000(AddEnemy("GOBLIN", {}), 250), 250, 50);
    EXPECT_EQ(dodgesIn1000(AddEnemy("GOBLIN", {}), 1000), 1000);
}

TEST_F(UnitTest, DeathIsFinal) {
    const Ref<UnitBehaviour> units[] = {AddFighter("ACHILLES", {}), AddEnemy("GOBLIN", {0, 5})};
    for (const Ref<UnitBehaviour>& unit : units) {
        int deaths = 0;
        unit->UnitDied.Subscribe(unit, [&] { ++deaths; });
        unit->StartCombat();
        Wound(unit, 1e6f);
        // A stun, another wound and the end of combat could each pull the unit out of its death
        // state or announce the death again. The stun of length 0 also covers one that ends at
        // once.
        unit->ApplyStun(0);
        Wound(unit, 1);
        unit->StopCombat();
        EXPECT_EQ(unit->TakeDamage(HitAttempt::Create(1, AttackType::Pure), nullptr).Type, GuardType::Execute);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(dynamic_cast<const DeathState*>(unit->CurrentState()));
    }
}

TEST_F(UnitTest, ManyCombatsLeaveOneRegenerationAndOneTurn) {
    const auto fighter = AddFighter("ODYSSEUS", {});
    fighter->GetStat().HpRegeneration = 2;
    fighter->GetStat().RotationSpeed = 60;
    fighter->SetHP(10);
    // Each round starts the regeneration and the turning and must end them again. Anything left
    // running would add to the third combat below.
    for (int combat = 0; combat < 2; ++combat) {
        fighter->StartCombat();
        Step();
        fighter->StopCombat();
    }
    AddEnemy("MINOTAUR", {-3, 0});
    fighter->StartCombat();
    Play(1.2f);
    // One tick of 2 falls within 1.2 seconds. Loops left over from the earlier combats would heal
    // more.
    EXPECT_EQ(fighter->HP(), 12);
    // 60 degrees a second for 1.2 seconds make 72, so a second turn running alongside would
    // overshoot.
    EXPECT_NEAR(fighter->GetObject()->Find("Visual")->Rotation(), 72, 3);
}

TEST_F(UnitTest, StartingACombatTwiceLeavesTheSearchRunning) {
    const auto fighter = AddFighter("ACHILLES", {});
    fighter->StartCombat();
    fighter->StartCombat();
    // The boss arrives after both starts, so it can be hit only if the search for targets is still
    // running.
    const auto boss = AddEnemy("MINOTAUR", {0, 1});
    Step(2);
    EXPECT_LT(boss->HP(), boss->GetStat().MaxHP);
}

TEST_F(UnitTest, AnAttackEndsOnceEvenWhenItsEndStunsTheAttacker) {
    const auto cheetah = AddFighter("WERECHEETAH", {});
    AddEnemy("MINOTAUR", {0, 1});
    int heals = 0;
    cheetah->HPChanged.Subscribe(cheetah, [&](float, float) {
        ++heals;
        // The stun comes from within the heal at the attack's end. If it ended the same attack
        // once more, a second heal would be counted.
        cheetah->ApplyStun(5);
    });
    cheetah->StartCombat();
    ASSERT_TRUE(PlayUntil([&] { return heals > 0; }, 3));
    EXPECT_EQ(heals, 1);
}

TEST_F(UnitTest, AMeleeFighterStrikesAtItsBasePaceUnlessStunned) {
    const auto fighter = AddFighter("ACHILLES", {});
    fighter->GetStat().AttackSpeed = 1;
    // The boost must not quicken the strikes: at one a second they fall near 0, 1, 2 and 3
    // seconds, which makes four within 3.5.
    fighter->GetModel().GetAttackSpeedModifier().AddModifier("boost", 100);
    const auto boss = AddEnemy("MINOTAUR", {0, 1});
    int hits = 0;
    boss->HPChanged.Subscribe(boss, [&](float, float) { ++hits; });
    fighter->StartCombat();
    Play(3.5f);
    EXPECT_EQ(hits, 4);
    // The stun lasts from 3.5 to 5.5 seconds and swallows the strikes due in between. The count is
    // still 4 at 5.4 and reaches 5 by 5.7.
    fighter->ApplyStun(2);
    Play(1.9f);
    EXPECT_EQ(hits, 4);
    Play(0.3f);
    EXPECT_EQ(hits, 5);
}

TEST_F(UnitTest, OverlappingSlowsAndCursesEndAtTheBase) {
    const auto enemy = AddEnemy("GOBLIN", {});
    CharacterStat& stat = enemy->GetStat();
    stat.MovementSpeed = 2;
    stat.AttackDamage = 10;
    enemy->StartCombat();
    // The factors multiply while they overlap: 0 * 0.5 * 0.5 = 0 in the first second, 0.5 * 0.5 =
    // 0.25 in the second, 0.5 in the third, and 1 after that.
    for (const auto& [factor, duration] : {std::pair{0.0f, 1.0f}, {0.5f, 2.0f}, {0.5f, 3.0f}}) {
        enemy->ApplySlow(factor, duration);
        enemy->ApplyCurse(factor, duration);
    }
    // Each pass lasts one second and measures its middle half, away from the whole seconds at
    // which effects end. At speed 2 a free enemy covers 1 in that half second, so the distance
    // equals the share.
    for (const float share : {0.0f, 0.25f, 0.5f, 1.0f}) {
        Play(0.25f);
        EXPECT_NEAR(Travel(enemy, 0.5f), -share, 0.01f);
        EXPECT_EQ(stat.AttackDamage, 10 * share);
        Play(0.25f);
    }
    // The end of each curse reports the attack damage it leaves behind, and these three messages
    // are expected.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("3. Att: 2.5", "3. Att: 5", "3. Att: 10"));
}

TEST_F(UnitTest, NothingSetsAHeldEnemyWalking) {
    using Act = std::function<void(EnemyBehaviour&)>;
    // The last value is the speed of retreat during the hold: a feared enemy walks back at 1, the
    // others stand still.
    const std::tuple<const char*, Act, float> holds[] = {
        {"stunned", [](EnemyBehaviour& enemy) { enemy.ApplyStun(2); }, 0},
        {"feared", [](EnemyBehaviour& enemy) { enemy.ApplyFear(2); }, 1},
        {"stopped", [](EnemyBehaviour& enemy) { enemy.StopCombat(); }, 0},
    };
    for (const auto& [name, hold, retreat] : holds) {
        for (const std::string type : {"GOBLIN", "GOBLIN ARCHER"}) {
            SCOPED_TRACE(type + " " + name);
            Restart();
            const auto rock = AddFighter("ROCK WALL", {0, 0}, 10);
            const auto enemy = AddEnemy(type, {0, 1});
            enemy->GetStat().MovementSpeed = 1;
            enemy->StartCombat();
            Play(2);

            hold(*enemy);
            // Without its blocker the enemy would be free to walk on, which the hold has to
            // prevent.
            Wound(rock, 1e6f);
            // The short slow runs out during the hold, and that change of speed must not start a
            // walk either. The long one lasts until the final check.
            enemy->ApplySlow(0.5f, 0.3f);
            enemy->ApplySlow(0.5f, 100);
            EXPECT_NEAR(Travel(enemy, 0.6f), retreat * 0.6f, 0.02f);
            if (std::string_view(name) != "stunned") {
                // This stun ends 1.2 seconds into the hold, before the next measurement is over,
                // and its end must not release the enemy.
                enemy->ApplyStun(0.6f);
            }
            EXPECT_NEAR(Travel(enemy, 1.3f), retreat * 1.3f, 0.02f);
            // At 1.9 seconds the fear still counts as a stun although the added stun is over. The
            // stopped enemy had only that stun, so it is free of it.
            EXPECT_EQ(IsStunned(enemy), std::string_view(name) != "stopped");

            if (std::string_view(name) == "stopped") {
                enemy->StartCombat();
            }
            // Brings the time since the hold began to 2.1 seconds, just past the stun and the fear
            // of 2.
            Play(0.2f);
            // The walk resumes at half of the base speed 1, because the long slow is still in
            // force.
            EXPECT_NEAR(Travel(enemy, 1), -0.5f, 0.02f);
        }
    }
}

TEST_F(UnitTest, ABlockerThatLeavesSetsNoHeldEnemyWalking) {
    const auto rock = AddFighter("ROCK WALL", {0, 0}, 10);
    const auto secondRock = AddFighter("ROCK WALL", {3, 0}, 10);
    const auto stunned = AddEnemy("GOBLIN", {0, 1});
    const auto stopped = AddEnemy("GOBLIN", {3, 1});
    StartAll();
    Play(2);
    stunned->ApplyStun(3);
    stopped->StopCombat();
    Wound(rock, 1e6f);
    Wound(secondRock, 1e6f);
    // The two measurements follow one another, so the second ends 2 seconds after the stun of 3
    // began.
    EXPECT_EQ(Travel(stunned, 1), 0);
    EXPECT_EQ(Travel(stopped, 1), 0);
}

TEST_F(UnitTest, APlainWalkGoesOnFromWhereItIsPushedAndKeepsItsSpeedUntilKilled) {
    WriteContent("data/test.yaml", "walk: {class: MovingInConstantVelocitySO, _direction: [0, -2]}");
    const Ref<Object> walker = Object::Create("Walker");
    float speed = 1;
    // The speed is passed as a function, which lets the test see when the walk reads it.
    const auto walk = LoadAsset<MovingStrategySO>("test/walk").GetStrategy(walker, [&] { return speed; });
    walk->StartMoving();
    Play(1.5f);
    walk->StopMoving();
    // The new speed must not count yet. The first stretch ends at y = -3, and another second at
    // speed 1 leads to -5, where speed 3 would lead to -9.
    speed = 3;
    walk->StartMoving();
    // The push to the side has to survive, so the walk may not work out its position from where it
    // started.
    walker->SetPosition(walker->Position() + Vec2(5, 0));
    Play(1);
    EXPECT_NEAR(glm::distance(walker->Position(), Vec2(5, -5)), 0, 0.1f);

    // After Kill the next start reads the speed afresh: 3 * 2 = 6 further down, from -5 to -11.
    walk->Kill();
    walk->StartMoving();
    Play(1);
    EXPECT_NEAR(walker->Position().y, -11, 0.2f);
}

TEST_F(UnitTest, AStunOutlastsAShorterFear) {
    const auto enemy = AddEnemy("GOBLIN", {});
    enemy->StartCombat();
    enemy->ApplyFear(1);
    // The fear ends first, at 1 second, and must not take the longer stun with it. The enemy
    // stands until 3 seconds, and the last measurement, from 2.9 to 3.9, sees it walk.
    enemy->ApplyStun(3);
    Play(1.1f);
    EXPECT_FALSE(enemy->IsFeared);
    EXPECT_TRUE(IsStunned(enemy));
    EXPECT_EQ(Travel(enemy, 1.8f), 0);
    EXPECT_LT(Travel(enemy, 1), 0);
}

TEST_F(UnitTest, WoundsHealsAndVictoryShow) {
    const auto fighter = AddFighter("ODYSSEUS", {});
    const Ref<Object> object = fighter->GetObject();
    const auto sparkle = object->Find("Heal")->Get<ParticleSystem>();
    const auto animator = object->GetBelow<Animator>();
    EXPECT_EQ(animator->StateName(), "Drop");

    // Losing hit points moves the bar and plays the hit animation, but the heal effect has to stay
    // off.
    Wound(fighter, fighter->HP() / 2);
    EXPECT_EQ(animator->StateName(), "Hit");
    EXPECT_EQ(object->Find("HPBar/Fill")->Get<Image>()->fillAmount, 0.5f);
    EXPECT_FALSE(sparkle->IsAlive());

    fighter->Heal(1000, nullptr);
    EXPECT_EQ(object->Find("HPBar/Fill")->Get<Image>()->fillAmount, 1);
    EXPECT_TRUE(sparkle->IsAlive());

    fighter->OnWin();
    Play(1);
    EXPECT_EQ(animator->StateName(), "CharWinAnim");
    EXPECT_FALSE(object->Find("HPBar")->IsActiveSelf());
}

TEST_F(UnitTest, TheBarFollowsRegenerationThatRaisesNoHeal) {
    const auto troll = AddEnemy("MUSHROOM TROLL", {0, 5});
    const float most = troll->GetStat().MaxHP;
    // Leaves room to regenerate, as a unit at full health would show no change.
    troll->SetHP(most / 2);
    int changes = 0;
    troll->HPChanged.Subscribe(troll, [&](float, float) { ++changes; });
    troll->StartCombat();
    Play(2.1f);
    EXPECT_EQ(troll->HP(), most / 2 + 2 * troll->GetStat().HpRegeneration);
    EXPECT_FLOAT_EQ(troll->GetObject()->Find("Visual/HPBar/Fill")->Get<Image>()->fillAmount, troll->HP() / most);
    // Regeneration stays silent, so the bar cannot depend on HPChanged to follow it.
    EXPECT_EQ(changes, 0);
    const auto sparkle = troll->GetObject()->Find("Heal")->Get<ParticleSystem>();
    EXPECT_FALSE(sparkle->IsAlive());

    // A hit smaller than what was regenerated takes hit points away, and is no heal.
    Wound(troll, 1);
    EXPECT_FALSE(sparkle->IsAlive());
}

TEST_F(UnitTest, AnEnemyFlashesWhenHitAndADodgeShowsOnlyItsGust) {
    const Ref<UnitBehaviour> units[] = {AddFighter("ODYSSEUS", {}), AddEnemy("GOBLIN", {0, 5})};
    // Lets the animation that plays on arrival finish, so that the state is empty before the first
    // blow.
    Play(1);
    for (const Ref<UnitBehaviour>& unit : units) {
        const Ref<Object> object = unit->GetObject();
        const auto animator = object->GetBelow<Animator>();
        unit->ShowEffect(LoadTemplate("status/stun"));
        const Ref<Object> icon = object->Find("Status")->Child(0);

        // A chance of 1000 is certain on both scales, for the fighter and for the enemy.
        unit->GetStat().DodgeChance = 1000;
        Wound(unit, 1);
        EXPECT_EQ(animator->StateName(), "EmptyState");
        EXPECT_TRUE(object->Find("Dodge"));
        Play(0.6f);
        // Tidying up after the gust must leave the status icon alone.
        EXPECT_TRUE(icon);

        unit->GetStat().DodgeChance = 0;
        Wound(unit, 1);
        EXPECT_EQ(animator->StateName(), "Hit");
        EXPECT_FALSE(object->Find("Dodge"));
    }
}

TEST_F(UnitTest, ATimedCheerEndsWithTheShadowBackUnderThePuppet) {
    const auto controller = AddFighter("ODYSSEUS", {2, 1})->GetObject()->GetBelow<SkeletonAnimController>();
    const Ref<Object> visual = controller->GetObject();
    const Ref<Object> shadow = visual->Find("Shadow");
    controller->PlayWin(2);
    Play(1);
    // During the cheer the shadow hangs elsewhere, so that it stays on the ground at the unit's
    // place while the puppet moves.
    EXPECT_NE(shadow->Parent(), visual);
    EXPECT_EQ(shadow->Position(), Vec2(2, 1));
    Play(1.1f);
    EXPECT_EQ(shadow->Parent(), visual);
    EXPECT_EQ(visual->Get<Animator>()->StateName(), "EmptyState");
}

TEST_F(UnitTest, AParticlePlayerClearsItsEffectAwayOnceItHasDiedDown) {
    // Based on the heal sparkle, but starts by itself as soon as it is enabled.
    WriteContent("templates/puff.yaml", "{from: units/heal_sparkle, set: {ParticleSystem.playOnEnable: true}}");
    const Ref<Object> player = Spawn("components: {ParticlePlayer: {}}");
    player->Get<ParticlePlayer>()->Play(LoadTemplate<ParticleSystem>("puff"));
    Play(0.3f);
    EXPECT_EQ(player->ChildCount(), 1);
    Play(1);
    EXPECT_EQ(player->ChildCount(), 0);
}

TEST_F(UnitTest, AFighterThatFallsToItsOwnBlowKeepsNoPlaceAmongTheHeard) {
    const auto limiter = Spawn("components: {CombatSoundManager: {}}")->Get<Core::CombatSoundManager>();
    const auto fighter = AddFighter("LEONID", {});
    // The fighter dies inside its own attack, while the boss is still reporting the damage. Its
    // place in the list of battles has to be given up all the same.
    AddEnemy("MINOTAUR", {0, 1})->HPChanged.Subscribe(fighter, [&](float, float) { Wound(fighter, 1e6f); });
    fighter->StartCombat();
    ASSERT_TRUE(PlayUntil([&] { return !fighter; }, 1));
    EXPECT_THAT(limiter->CurrentCharBattles(), testing::IsEmpty());
}

TEST_F(UnitTest, OnlyTheLongestFightsAreHeard) {
    const auto limiter = Spawn("components: {CombatSoundManager: {charBattleCap: 2}}")->Get<Core::CombatSoundManager>();
    AddEnemy("MINOTAUR", {0, 2});
    std::vector<Ref<CharacterBehaviour>> archers;
    for (int i = 0; i < 4; ++i) {
        archers.push_back(AddFighter("ODYSSEUS", {}));
    }
    const auto heard = [&] {
        std::string marks;
        for (const auto& archer : archers) {
            marks += limiter->IsHeard(archer->GetObject()->InstanceId()) ? '+' : '-';
        }
        return marks;
    };
    for (const auto& archer : archers) {
        archer->StartCombat();
    }
    Step(3);
    // With room for two, the fights that began first are heard.
    EXPECT_EQ(heard(), "++--");
    // One archer stops and another dies, which frees a place. It goes to the last archer, since
    // the third no longer fights.
    archers[2]->StopCombat();
    Wound(archers[0], 1e6f);
    EXPECT_EQ(heard(), "-+-+");
}

TEST_F(UnitTest, TheWallCracksInStagesAndMendsOnlyWhileItStands) {
    const Ref<Object> wall = AddWall();
    // Names the first active child, so it needs at least one stage to be showing.
    const auto stage = [&] {
        return std::ranges::find_if(wall->OwnedChildren(), [](const auto& child) { return child->IsActiveSelf(); })
            ->get()
            ->Name();
    };
    wall->Get<Player::PlayerWall>()->TakeDamage(50);
    EXPECT_EQ(stage(), "Broken");
    EXPECT_FALSE(wall->GetBelow<ParticleSystem>()->IsAlive());

    // Mending from the damaged state shows the next better stage and plays the effect, which the
    // damage alone did not.
    wallHealth.RegenWall();
    EXPECT_EQ(stage(), "Cracked");
    EXPECT_TRUE(wall->GetBelow<ParticleSystem>()->IsAlive());
    wallHealth.RegenWall();
    EXPECT_EQ(wallHealth.CurrentHealth(), 100);

    // Far more damage than the wall has left takes it to 0 and not below, and from there mending
    // has no effect.
    wall->Get<Player::PlayerWall>()->TakeDamage(500);
    wallHealth.RegenWall();
    EXPECT_EQ(wallHealth.CurrentHealth(), 0);
    EXPECT_EQ(stage(), "Ruined");
}

} // namespace
} // namespace Tarnwick::Brennova
