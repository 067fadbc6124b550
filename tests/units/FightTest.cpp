/*
 * Plays whole fights on the battlefield and checks how they come out: who wins, where enemies stop
 * and queue, what shots hit, when an attack ends, and what a scene leaves running. Tests place
 * units, start combat and advance time with Play, PlayUntil or single steps. A Ref turns false
 * once its object is destroyed, which is how they see deaths and spent shots.
 */
#include "BattlefieldTest.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scheduler.h"
#include "units/attack/Projectile.h"

namespace Tarnwick::Brennova {
namespace {

using FightTest = BattlefieldTest;

TEST_F(FightTest, ALineOfFightersBeatsAWalkingWave) {
    AddWall();
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        AddFighter("LEONID", {x, 3.5f});
        AddFighter(x == 0 ? "BABYLONIAN WIZARD" : "ODYSSEUS", {x, 2.5f});
        AddEnemy("GOBLIN", {x, 6.5f});
        AddEnemy("KOBOLD", {x, 7.5f});
        AddEnemy("GOBLIN ARCHER", {x, 8.5f});
    }
    StartAll();

    ASSERT_TRUE(PlayUntil([] { return !FindInScene<EnemyBehaviour>(); }, 40));
    EXPECT_EQ(wallHealth.CurrentHealth(), 100);
    // Shows that the fight was real: the first fighter found is still there and has lost health.
    EXPECT_LT(FindInScene<CharacterBehaviour>()->HP(), FindInScene<CharacterBehaviour>()->GetStat().MaxHP);
    // Gives shots in flight and death effects a second to disappear.
    Play(1);
    EXPECT_FALSE(FindInScene<Projectile>());
    EXPECT_FALSE(FindInScene("Death"));
}

TEST_F(FightTest, EveryEnemyStopsAtABlockerBreaksItAndDamagesTheWallOnce) {
    AddWall();
    for (const auto& [type, definition] : Enemies().EnemyTypeDefinitionMap()) {
        SCOPED_TRACE(type);
        // The wall stays for all types, so the health taken by the enemy before is restored.
        wallHealth.SetValue(100);
        const auto rock = AddFighter("ROCK WALL", {0, 1.5f}, 10);
        const auto enemy = AddEnemy(type, {0, 3.5f});
        int deaths = 0;
        enemy->UnitDied.Subscribe(enemy, [&] { ++deaths; });
        // Noted now because the enemy is gone by the time the wall is checked.
        const float damage = enemy->GetStat().AttackDamage;
        StartAll();

        Play(9);
        // The rock stands at 1.5, so the enemy halts about 1.1 above it, within 2.35 to 2.85.
        EXPECT_THAT(enemy->GetObject()->Position().y, testing::FloatNear(2.6f, 0.25f));
        EXPECT_LT(rock->HP(), rock->GetStat().MaxHP);

        // Leaves the rock one hit from breaking, so the way to the wall opens soon.
        rock->SetHP(1);
        ASSERT_TRUE(PlayUntil([&] { return !enemy; }, 30));
        EXPECT_FALSE(rock);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(wallHealth.CurrentHealth(), 100 - damage);
    }
}

TEST_F(FightTest, EnemiesQueueInTheirColumnAndPassTheNextOne) {
    AddFighter("ROCK WALL", {0, 3.5f}, 10);
    const auto first = AddEnemy("GOBLIN", {0, 5.5f});
    const auto second = AddEnemy("KOBOLD", {0, 6.5f});
    const auto passer = AddEnemy("GOBLIN", {1, 5.5f});
    StartAll();
    Play(6);
    EXPECT_NEAR(second->GetObject()->Position().y - first->GetObject()->Position().y, 0.9f, 0.05f);
    EXPECT_LT(passer->GetObject()->Position().y, 2.5f);

    // With the first one dead, the second walks one gap of 0.9 further, to where the first stood.
    Wound(first, 1000);
    EXPECT_NEAR(Travel(second, 2), -0.9f, 0.05f);
}

TEST_F(FightTest, EnemiesPushedOntoOneSpotDoNotWaitForEachOther) {
    // Two units that each took the other for the one ahead would stand still for good. Both must
    // move down the screen from every distance listed, also from 0.
    for (const float apart : {0.0f, 0.01f, 0.05f, 0.15f, 0.4f}) {
        Restart();
        const auto first = AddEnemy("GOBLIN", {0, 5});
        const auto second = AddEnemy("GOBLIN", {0, 5 + apart});
        StartAll();
        Play(3);
        EXPECT_LT(Travel(first, 1), 0) << apart;
        EXPECT_LT(Travel(second, 1), 0) << apart;
    }
}

TEST_F(FightTest, AShotThatArrivesHitsOnceAtAnySpeedAndOnALongFrame) {
    for (const auto& [speed, frame] :
         {std::pair{0.2f, FrameLength}, {1.f, FrameLength}, {3.f, FrameLength}, {3.f, 5.f}}) {
        SCOPED_TRACE(fmt::format("speed {}, frame {}", speed, frame));
        Restart();
        Time::SetSpeed(speed);
        const auto archer = AddFighter("HORUS GUARDIAN", {0, 0});
        archer->GetStat().AttackSpeed = 10;
        // In the long frame the shot lands from afar, and its target then runs clear of it.
        archer->GetModel().ModifiedStat().ProjectileSpeed = 30;
        const auto runner = AddEnemy("GOBLIN", {0, 5});
        runner->GetStat().MovementSpeed = 4;
        runner->StartCombat();
        int hits = 0;
        runner->HPChanged.Subscribe(runner, [&](float, float) { ++hits; });
        archer->StartCombat();

        // Steps by hand because the frame length is part of the case; the limit of 2000 frames
        // keeps a missing shot from hanging the test.
        for (int frames = 0; frames < 2000 && !FindInScene<Projectile>(); ++frames) {
            Run::Current().Step(frame);
        }
        // No second shot may follow, or the count of hits would say nothing about the first.
        archer->StopCombat();
        ASSERT_EQ(FindAllInScene<Projectile>().size(), 1);
        for (int frames = 0; frames < 2000 && FindInScene<Projectile>(); ++frames) {
            Run::Current().Step(frame);
        }
        EXPECT_EQ(hits, 1);
    }
}

TEST_F(FightTest, AShotHitsWhoeverStandsInItsWay) {
    const auto archer = AddFighter("HORUS GUARDIAN", {0, 0});
    const auto target = AddEnemy("GOBLIN", {0, 5});
    archer->StartCombat();
    ASSERT_TRUE(PlayUntil([] { return bool(FindInScene<Projectile>()); }, 2));
    EXPECT_EQ(FindInScene<Projectile>()->GetObject()->Name(), "SunFeather_targeting_GOBLIN_0");

    // Enters the line of fire after the shot at the farther goblin is already under way.
    const auto shield = AddEnemy("GOBLIN", {0, 3});
    Play(0.6f);
    EXPECT_LT(shield->HP(), shield->GetStat().MaxHP);
    EXPECT_EQ(target->HP(), target->GetStat().MaxHP);
}

TEST_F(FightTest, AStraightShotFliesToWhereItsTargetStoodAndEndsThere) {
    const Ref<Object> target = Spawn("position: [0, 4]");
    const auto shot = Instantiate(LoadTemplate<Projectile>("projectiles/arrow"), nullptr, Vec2(0));
    shot->DestroyOnPosition = false;
    shot->Fire(target, 2, false);
    // Moved after the shot was fired, which must still head for (0, 4). At speed 2 it is at (0, 2)
    // after 1 second and done after 4 / 2 = 2 seconds.
    target->SetPosition({4, 0});
    Play(1);
    EXPECT_NEAR(glm::distance(shot->GetObject()->Position(), Vec2(0, 2)), 0, 0.05f);
    Play(1.1f);
    EXPECT_FALSE(shot);
}

TEST_F(FightTest, AWindUpEndsWithItsLastTargetButNotWithAnEarlierOne) {
    const auto archer = AddFighter("HORUS GUARDIAN", {0, 0});
    const auto isAttacking = [&] { return dynamic_cast<const AttackingState*>(archer->CurrentState()) != nullptr; };
    const auto earlier = AddEnemy("MINOTAUR", {0, 5});
    archer->StartCombat();
    Play(1);
    const auto later = AddEnemy("MINOTAUR", {0, 4});
    Play(1);

    Wound(earlier, 1e6f);
    EXPECT_TRUE(isAttacking());
    // Checked without any time in between: the wind-up ends within the call that kills the last
    // target, and no shot follows.
    Wound(later, 1e6f);
    EXPECT_FALSE(isAttacking());
    EXPECT_FALSE(PlayUntil([] { return bool(FindInScene<Projectile>()); }, 2));
}

TEST_F(FightTest, AFreeForAllUnloadedInMidFightLeavesNothingBehind) {
    WriteContent("scenes/arena.yaml", "components: {CombatSoundManager: {}}");
    const auto running = [] { return RunWide<Scheduler>().RunningCount() + Tweens::LiveCount(); };
    OpenScene("Arena");
    // Counted after the scene has opened, so that what the scene itself runs is not taken for a
    // leftover.
    const std::size_t runningBefore = running();
    AddWall();
    Time::SetSpeed(2);

    for (int round = 0; round < 40; ++round) {
        const auto anywhere = [](int lowest) { return Vec2(Random::Range(-3, 4), Random::Range(lowest, lowest + 5)); };
        if (FindAllInScene<CharacterBehaviour>().size() < 15) {
            for (const auto& [type, definition] : Characters().CharacterTypeDefinitionMap()) {
                AddFighter(type, anywhere(0), Random::Range(1, 11))->StartCombat();
            }
        }
        if (FindAllInScene<EnemyBehaviour>().size() < 20) {
            for (const auto& [type, definition] : Enemies().EnemyTypeDefinitionMap()) {
                AddEnemy(type, anywhere(2), Random::Range(1, 9))->StartCombat();
            }
        }
        for (const Ref<UnitBehaviour>& unit : FindAllInScene<UnitBehaviour>()) {
            // Null for a fighter, so slow, fear and curse reach enemies alone, while a stun can
            // reach either side.
            const Ref<EnemyBehaviour> enemy = unit.As<EnemyBehaviour>();
            const float duration = Random::Range(0.0f, 4.0f);
            const int luck = Random::Range(0, 12);
            if (luck == 0) {
                unit->ApplyStun(duration);
            } else if (luck == 1 && enemy) {
                enemy->ApplySlow(Random::Value(), duration);
            } else if (luck == 2 && enemy) {
                enemy->ApplyFear(duration);
            } else if (luck == 3 && enemy) {
                enemy->ApplyCurse(Random::Value(), duration);
            }
        }
        Play(1.5f);
    }
    // Without plenty running at this point, the comparison after the unload would prove nothing.
    ASSERT_GT(running(), runningBefore + 10);

    OpenScene("Arena");
    EXPECT_EQ(running(), runningBefore);
    Play(5);
    ExpectOnlyCurseEnds();
}

} // namespace
} // namespace Tarnwick::Brennova
