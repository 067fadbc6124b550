/*
 * Plays short fights with real units and compares what their skills do with the numbers in the
 * skill descriptions. Stated reads those numbers, Watch records changes of hit points, and
 * PlayUntilShown runs the fight until a status picture shows that the skill has fired. From there
 * a test measures amounts, durations or, through ChanceOf, how often the skill fires. Watching has
 * to begin before the fight where hits are counted from the first one on, and combat is often
 * stopped once the picture appears so that a second use cannot blur the measurement.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "support/Figures.h"
#include "units/SkirmishTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::Each;
using testing::FloatNear;

/// Holds each skill of the real content to the numbers of its description, in a fight that the units wage themselves.
class UnitSkillsTest : public SkirmishTest {
protected:
    /// A unit that outlasts the test, half wounded.
    static Unit Sturdy(Unit unit) {
        // Starting at half leaves room for both damage and healing, and without regeneration the
        // skills and blows alone move the value. Tests rely on the 10000 as their baseline.
        unit->GetStat().MaxHP = 20000;
        unit->GetStat().Health = 10000;
        unit->GetStat().HpRegeneration = 0;
        return unit;
    }

    /// The numbers in the description of that skill of data/skills.yaml.
    template <std::size_t Count> static std::array<float, Count> Stated(const std::string& skill) {
        // Count must match the figures in the text exactly, so a reworded description fails here
        // by name instead of shifting numbers into the wrong variables.
        const std::vector<float> figures = FiguresIn(LoadAsset<Skill::SkillSO>("skills/" + skill).Entity.Description);
        if (figures.size() != Count) {
            throw std::runtime_error(fmt::format("The description of {} should state {} numbers", skill, Count));
        }
        std::array<float, Count> stated;
        std::ranges::copy(figures, stated.begin());
        return stated;
    }

    // Returns the unit so that placing it and starting its combat fit into one expression.
    static Unit Fighting(Unit unit) {
        unit->StartCombat();
        return unit;
    }

    /// An enemy that hits for 20, five times a second.
    static Unit Brawler(Vec2 position) {
        const Unit brawler = Sturdy(Dummy("brawler", position));
        brawler->GetStat().AttackSpeed = 5;
        return Fighting(brawler);
    }

    /// Every change of the unit's hit points from now on.
    const std::vector<float>& Watch(Unit unit) {
        std::vector<float>& changes = _changes.emplace_back();
        // Losses are negative and heals positive: going from 10000 to 9980 records -20. The last
        // value starts at the present hit points, so the first entry is a true difference too.
        unit->HPChanged.Subscribe(unit, [&changes, last = unit->HP()](float hp, float) mutable {
            changes.push_back(hp - std::exchange(last, hp));
        });
        return changes;
    }

    /// Plays until the unit wears that picture as its status.
    [[nodiscard]] bool PlayUntilShown(Unit unit, const std::string& picture, float mostSeconds = 60) {
        // The icon is looked up anew at each check because it may not exist yet; the wanted sprite
        // is resolved once.
        const auto isShown = [&, sprite = Make<Sprite>(picture)] {
            const auto icon = unit->GetObject()->GetBelow<EffectController>()->GetObject()->GetBelow<SpriteRenderer>();
            return icon && icon->sprite == sprite;
        };
        return PlayUntil(isShown, mostSeconds);
    }

    /// How long the stun or fear lasts that has just begun.
    float StunSeconds(Unit unit) {
        // Must be called right when the stun begins, since it measures from now until the unit is
        // free again. A stun renewed meanwhile would lengthen the result, so callers stop the
        // attacker first.
        const double start = Time::Now();
        EXPECT_TRUE(PlayUntil([&] { return !IsStunned(unit); }, 10));
        return static_cast<float>(Time::Now() - start);
    }

    /// On what share of the next 300 hits on the unit the skill fires.
    float ChanceOf(const std::string& skillId, Unit hitUnit) {
        // Something must already be hitting the unit. Only losses count as hits, so heals in
        // between don't distort the share. With 300 independent hits it strays by about 0.03 at
        // most in standard deviation, the square root of 0.25 / 300, which the callers' tolerances
        // of 0.06 and 0.08 allow for. The game speed stays at 5 afterwards.
        const auto& changes = Watch(hitUnit);
        const int before = Uses(skillId);
        const auto hits = [&] { return std::ranges::count_if(changes, [](float change) { return change < 0; }); };
        Time::SetSpeed(5);
        EXPECT_TRUE(PlayUntil([&] { return hits() >= 300; }, 200));
        return static_cast<float>(Uses(skillId) - before) / static_cast<float>(hits());
    }

    static float Damage(Unit unit) { return unit->GetModel().ModifiedStat().AttackDamage; }
    // Is 1 without a buff and 1.2 with one of 20 percent.
    static float DamageFactor(Unit unit) { return Damage(unit) / unit->GetStat().AttackDamage; }

private:
    // Watch hands out references to the elements, which a deque keeps valid as it grows at the
    // end; a vector would move them.
    std::deque<std::vector<float>> _changes;
};

TEST_F(UnitSkillsTest, AchillesShrugsOffMostOfSomeHits) {
    const auto [chance, shrugged] = Stated<2>("achilles");
    const Unit achilles = Sturdy(AddFighter("ACHILLES", {0, 0}));
    const auto& hits = Watch(achilles);
    Brawler({0, 1});
    ASSERT_TRUE(PlayUntilShown(achilles, "fx/status_shield"));
    EXPECT_NEAR(ChanceOf("StyxSkin", achilles), chance, 0.08f);
    // Hits are negative, so max is the lightest and min the heaviest. Had blows of 20 shrunk to 5,
    // the quotient would be 0.25 and the part shrugged off 0.75.
    EXPECT_NEAR(std::ranges::max(hits) / std::ranges::min(hits), 1 - shrugged, 0.001f);
}

TEST_F(UnitSkillsTest, LeonidHardensWithEachHitUpToHisLimit) {
    const auto [rise, limit] = Stated<2>("leonid");
    const Unit leonid = Sturdy(AddFighter("LEONID", {0, 0}));
    const auto& hits = Watch(leonid);
    Brawler({0, 1});
    ASSERT_TRUE(PlayUntilShown(leonid, "fx/status_shield"));
    // The picture appears with the first hit, when a single rise has been added.
    EXPECT_FLOAT_EQ(leonid->GetModel().ModifiedStat().PhysicalDefense, (1 + rise) * leonid->GetStat().PhysicalDefense);
    // At five attacks a second this brings some twenty more hits, meant to be enough to reach the
    // limit.
    Play(4);
    EXPECT_FLOAT_EQ(leonid->GetModel().ModifiedStat().MagicalDefense, (1 + limit) * leonid->GetStat().MagicalDefense);
    // Later hits must hurt less: -12 is greater than -15 + 1.
    EXPECT_GT(hits.back(), hits.front() + 1);
}

// An arrow strikes first, bounces to second and sometimes returns to first. Returned arrows are
// told from direct ones by their smaller damage. With 100 direct hits and 30 returns, first
// records 130 changes and second 100, which gives a chance of 0.3.
TEST_F(UnitSkillsTest, OdysseusArrowsBounceOnceAndSomeOfThemTwice) {
    const auto [share, chance] = Stated<2>("odysseus");
    const Unit first = Sturdy(Dummy("first", {0, 2}));
    const auto& bounces = Watch(Sturdy(Dummy("second", {1, 3})));
    const auto& hits = Watch(first);
    const Unit odysseus = Fighting(AddFighter("ODYSSEUS", {0, 0}));
    Play(150);
    odysseus->StopCombat();
    // Lets arrows in flight land and bounce, or the two counts would not match.
    Play(2);
    const float bounce = -share * Damage(odysseus);
    const auto returns = std::ranges::count_if(hits, [&](float hit) { return std::abs(hit - bounce) < 0.01f; });
    EXPECT_THAT(bounces, Each(FloatNear(bounce, 0.01f)));
    EXPECT_EQ(std::ssize(bounces), std::ssize(hits) - returns);
    EXPECT_NEAR(static_cast<float>(returns) / bounces.size(), chance, 0.12f);
}

// The target itself counts among those reached, so one fewer of the crowd is hurt. With 3 reached,
// the crowd stands 0, 0.1 and 0.2 to the side; the first two are splashed and the last, being
// farthest, keeps its 500. The same must hold when the target starts with 1 hit point and dies.
TEST_F(UnitSkillsTest, TheWizardsOrbSplashesTheNearestEvenWhenItKills) {
    const auto [reached, share] = Stated<2>("babylonian_wizard");
    for (const float health : {500.0f, 1.0f}) {
        Restart();
        const Unit target = Dummy("target", {0, 2});
        target->SetHP(health);
        std::vector<Unit> crowd;
        for (int place = 0; place < RoundToInt(reached); ++place) {
            crowd.push_back(Dummy("crowd", {0.1f * place, 2.9f}));
        }
        const Unit wizard = AddFighter("BABYLONIAN WIZARD", {0, 0});
        const auto& hits = Watch(Dummy("outside", {2, 3}));
        const auto& onTarget = Watch(target);
        wizard->StartCombat();
        ASSERT_TRUE(PlayUntilShown(crowd[0], "fx/shockwave"));
        const float splash = 500 - crowd.rbegin()[1]->HP();
        EXPECT_GT(splash, 0);
        EXPECT_EQ(crowd.back()->HP(), 500);
        EXPECT_TRUE(hits.empty());
        // Only a target that survived shows the full damage of the direct hit, from which the
        // splash is derived.
        if (target) {
            EXPECT_NEAR(splash, -share * onTarget.front(), 0.01f);
        }
    }
}

TEST_F(UnitSkillsTest, TheJackalSometimesSendsAnEnemyRunning) {
    const auto [chance, seconds] = Stated<2>("jackal_temple_guardian");
    const Unit jackal = Fighting(AddFighter("JACKAL TEMPLE GUARDIAN", {0, 0}));
    const Unit foe = Sturdy(Dummy("foe", {0, 2}));
    ASSERT_TRUE(PlayUntilShown(foe, "fx/status_fear"));
    // Keeps a second fright from prolonging the one being timed.
    jackal->StopCombat();
    EXPECT_TRUE(foe.As<EnemyBehaviour>()->IsFeared);
    EXPECT_NEAR(StunSeconds(foe), seconds, 0.05f);
    jackal->StartCombat();
    EXPECT_NEAR(ChanceOf("TombDread", foe), chance, 0.06f);
}

TEST_F(UnitSkillsTest, TheOracleHealsHerselfAndTheCellsRoundHer) {
    const Unit oracle = AddFighter("GREEK ORACLE", {0, 0});
    oracle->SetHP(1);
    const Unit corner = Sturdy(AddFighter("LEONID", {1, -1}));
    const Unit distant = Sturdy(AddFighter("LEONID", {2, 0}));
    const Unit foe = Dummy("foe", {0, 1});
    oracle->StartCombat();
    ASSERT_TRUE(PlayUntilShown(corner, "fx/status_heal"));
    // The heal is a share of the oracle's own maximum, also for the neighbour whose maximum is
    // 20000.
    const float heal = Stated<1>("greek_oracle")[0] * oracle->GetStat().MaxHP;
    EXPECT_NEAR(oracle->HP(), 1 + heal, 0.01f);
    EXPECT_NEAR(corner->HP(), 10000 + heal, 0.01f);
    EXPECT_EQ(distant->HP(), 10000);
    // The oracle may have hit the foe meanwhile, so only a gain is ruled out.
    EXPECT_LE(foe->HP(), 500);
}

TEST_F(UnitSkillsTest, TheCheetahHealsAfterEachAttack) {
    const auto& blows = Watch(Dummy("foe", {0, 1}));
    const Unit cheetah = AddFighter("WERECHEETAH", {0, 0});
    cheetah->SetHP(1);
    cheetah->StartCombat();
    ASSERT_TRUE(PlayUntilShown(cheetah, "fx/status_heal"));
    Play(3);
    cheetah->StopCombat();
    // Each blow must have healed exactly once. Starting from 1 hit point keeps the heals from
    // being cut off at the maximum.
    EXPECT_NEAR(cheetah->HP(), 1 + Stated<1>("werecheetah")[0] * cheetah->GetStat().MaxHP * blows.size(), 0.01f);
}

TEST_F(UnitSkillsTest, TheBearReturnsPartOfItsAttackersDamageAndMayKillIt) {
    const Unit bear = Sturdy(AddFighter("WEREBEAR", {0, 0}));
    const Unit brawler = Brawler({0, 1});
    ASSERT_TRUE(PlayUntilShown(bear, "fx/status_thorns"));
    // What returns is a share of the attacker's damage, not of what the bear loses. The bear never
    // starts combat, so thorns alone hurt the brawler.
    const float returned = Stated<1>("werebear")[0] * Damage(brawler);
    EXPECT_FLOAT_EQ(brawler->HP(), 10000 - returned);
    // Two returns leave half of one and the third kills, well within the five or so attacks of a
    // second.
    brawler->SetHP(2.5f * returned);
    Play(1);
    EXPECT_FALSE(brawler);
}

TEST_F(UnitSkillsTest, HorusStunsWithCriticalHitsAlone) {
    const auto [seconds] = Stated<1>("horus_guardian");
    const Unit foe = Sturdy(Dummy("foe", {0, 4}));
    const auto& hits = Watch(foe);
    const Unit horus = Fighting(AddFighter("HORUS GUARDIAN", {0, 0}));
    ASSERT_TRUE(PlayUntilShown(foe, "fx/status_stun"));
    horus->StopCombat();
    EXPECT_NEAR(StunSeconds(foe), seconds, 0.05f);
    horus->StartCombat();
    Play(30);
    // The foe has no defence, so an ordinary hit equals the damage and anything more than 1 above
    // it is critical. Watching began before the fight, so the first stun is in both counts.
    EXPECT_EQ(Uses("EyeOfHorus"), std::ranges::count_if(hits, [&](float hit) { return -hit > Damage(horus) + 1; }));
    EXPECT_LT(Uses("EyeOfHorus"), std::ssize(hits));
}

TEST_F(UnitSkillsTest, TheClericBuffsHisNeighboursForAWhile) {
    const auto [seconds, bonus, ownBonus] = Stated<3>("slavic_cleric");
    const Unit neighbour = AddFighter("ODYSSEUS", {-1, -1});
    const Unit distant = AddFighter("ODYSSEUS", {0, -2});
    Dummy("foe", {0, 2});
    const Unit cleric = Fighting(AddFighter("SLAVIC CLERIC", {0, 0}));
    ASSERT_TRUE(PlayUntilShown(neighbour, "fx/status_buff"));
    cleric->StopCombat();
    // Stops just before the buff runs out, and the 0.2 seconds below step past its end. The cleric
    // no longer attacks, so nothing renews it, while his own bonus must outlast that of the
    // neighbour.
    Play(seconds - 0.1f);
    EXPECT_FLOAT_EQ(DamageFactor(neighbour), 1 + bonus);
    EXPECT_FLOAT_EQ(neighbour->GetModel().ModifiedStat().AttackSpeed, (1 + bonus) * neighbour->GetStat().AttackSpeed);
    EXPECT_EQ(DamageFactor(distant), 1);
    Play(0.2f);
    EXPECT_EQ(DamageFactor(neighbour), 1);
    EXPECT_FLOAT_EQ(DamageFactor(cleric), 1 + ownBonus);
}

TEST_F(UnitSkillsTest, TheShamansDrumsEnrageTheOthersNearHim) {
    const auto [interval, reach, bonus] = Stated<3>("goblin_shaman");
    const Unit shaman = Fighting(AddEnemy("GOBLIN SHAMAN", {0, 6}));
    // One goblin stands exactly at the stated reach and the other a cell beyond it on the opposite
    // side.
    const Unit beside = Fighting(AddEnemy("GOBLIN", {reach, 6}));
    const Unit distant = Fighting(AddEnemy("GOBLIN", {-reach - 1, 6}));
    ASSERT_TRUE(PlayUntilShown(beside, "fx/status_rage", interval + 0.1f));
    // The bonus must neither fade nor pile up in this time.
    Play(5);
    EXPECT_FLOAT_EQ(DamageFactor(beside), 1 + bonus);
    EXPECT_EQ(DamageFactor(distant), 1);
    EXPECT_EQ(DamageFactor(shaman), 1);
}

TEST_F(UnitSkillsTest, TheDragonPriestSetsTheThreeNearestAlight) {
    const auto [reached, seconds, times, share] = Stated<4>("dragon_priest");
    ASSERT_EQ(reached, 3);
    std::vector<Unit> line;
    // Distances from the priest at (0, 2) are 1, 1.41, 2 and 2.24, so line[2] is the last to burn
    // and line[3] must stay untouched. The layout holds for three victims only, hence the check
    // above.
    for (const Vec2 cell : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(-1, 0)}) {
        line.push_back(Sturdy(AddFighter("ODYSSEUS", cell)));
    }
    const auto& burns = Watch(line[2]);
    const Unit priest = Fighting(AddEnemy("DRAGON PRIEST", {0, 2}));
    ASSERT_TRUE(PlayUntilShown(line[2], "fx/status_burn"));
    priest->StopCombat();
    Play(seconds + 0.2f);
    EXPECT_EQ(std::ssize(burns), RoundToInt(times));
    // No further burn may follow once the stated number is reached.
    Play(3);
    EXPECT_EQ(std::ssize(burns), RoundToInt(times));
    EXPECT_THAT(burns, Each(FloatNear(-share * Damage(priest), 0.01f)));
    EXPECT_EQ(line[3]->HP(), 10000);
}

TEST_F(UnitSkillsTest, TheTrollRegrowsUnderSomeBlowsButNotFromDeath) {
    const auto [chance, share] = Stated<2>("mushroom_troll");
    const Unit troll = AddEnemy("MUSHROOM TROLL", {0, 1});
    // Read before Sturdy replaces the maximum, because the first heal is a share of the original
    // one.
    const float maxHp = troll->GetStat().MaxHP;
    const auto& changes = Watch(troll);
    Fighting(AddFighter("ACHILLES", {0, 0}));
    ASSERT_TRUE(PlayUntilShown(troll, "fx/status_heal"));
    EXPECT_NEAR(changes.back(), share * maxHp, 0.01f);
    Sturdy(troll);
    EXPECT_NEAR(ChanceOf("Regrowth", troll), chance, 0.06f);

    // Each blow is deadly, so the hit points must stay at 0 every time. One blow would prove
    // little for a skill that fires by chance: at 0.1, fifty in a row would all miss with a
    // probability of about 0.005.
    for (int blow = 0; blow < 50; ++blow) {
        Wound(troll, 99999);
        ASSERT_EQ(troll->HP(), 0);
    }
}

TEST_F(UnitSkillsTest, TheMinotaurHitsHarderForEachCellOfItsRun) {
    const auto [perCell] = Stated<1>("minotaur");
    const Unit blocker = Sturdy(AddFighter("ODYSSEUS", {0, 0}));
    const Unit minotaur = Fighting(AddEnemy("MINOTAUR", {0, 5.8f}));
    ASSERT_TRUE(PlayUntilShown(minotaur, "fx/status_rage"));
    // Four full cells must lie behind the minotaur, which puts it between y 0.8 and 1.8, for the
    // sum below to hold.
    ASSERT_EQ(std::floor(5.8f - minotaur->GetObject()->Position().y), 4);
    EXPECT_FLOAT_EQ(Damage(minotaur), minotaur->GetStat().AttackDamage + 4 * perCell);
    const auto& hits = Watch(blocker);
    ASSERT_TRUE(PlayUntil([&] { return !hits.empty(); }, 5));
    // The blow must carry the bonus of the run; asking for three cells instead of four leaves room
    // for the blocker's armour.
    EXPECT_GT(-hits.front(), minotaur->GetStat().AttackDamage + 3 * perCell);
}

TEST_F(UnitSkillsTest, TheSphinxOftenStuns) {
    const auto [chance, seconds] = Stated<2>("sphinx");
    const Unit fighter = Sturdy(AddFighter("ODYSSEUS", {0, 0}));
    const Unit sphinx = Fighting(AddEnemy("SPHINX", {0, 2}));
    ASSERT_TRUE(PlayUntilShown(fighter, "fx/status_stun"));
    sphinx->StopCombat();
    EXPECT_NEAR(StunSeconds(fighter), seconds, 0.05f);
    // The 300 hits measured next must not kill the fighter: at 5 each they take about 1500 of its
    // 10000, whereas more than 33 a hit would use them up.
    sphinx->GetStat().AttackDamage = 5;
    sphinx->StartCombat();
    EXPECT_NEAR(ChanceOf("Riddle", fighter), chance, 0.08f);
}

} // namespace
} // namespace Tarnwick::Brennova
