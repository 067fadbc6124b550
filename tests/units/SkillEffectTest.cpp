/*
 * Runs skill effects on a row of dummies and checks whom each one changes, by how much and for how
 * long. Learn builds a skill from a line of content and gives it the parameters of a landed hit,
 * Fire triggers it for the owner, and Each measures all four units. Burns, auras and buffs go on
 * after Fire, so their tests let time pass, often with the skill or its owner already gone.
 */
#include "core/runtime/CoroutineHelper.h"
#include "units/SkirmishTest.h"
#include "units/attack/Projectile.h"
#include "units/skills/Skill.h"

namespace Tarnwick::Brennova {
namespace {

using Skill::SkillBehaviour;
using Skill::TriggerType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

// Up to 9 enemies within the reach of whoever uses the effect.
const std::string Around =
    "Target: {class: TargetingClosestWithinRadius, _layerMask: [Enemy], _useUserRange: true, _numOfTargets: 9}";

/// Four dummies in a row. The owner reaches `near`; `victim`, on whom its hit of 40 has landed, reaches `far`.
class SkillEffectTest : public SkirmishTest {
protected:
    void SetUp() override {
        Restart();
        Stand();
    }

    void Stand() {
        owner = Dummy("owner", {0, 0});
        near = Dummy("near", {1, 0});
        victim = Dummy("victim", {5, 0});
        far = Dummy("far", {6, 0});
        victim->GetStat().AttackDamage = 30;
        // Differs from the owner's maximum, so a heal by share of health shows whose health was
        // the measure: 1 percent of 2000 twice is 40, where the owner's own gives 20.
        victim->GetStat().MaxHP = near->GetStat().MaxHP = 2000;
    }

    /// A unit's copy of a skill whose Hit group holds the effects, with the parameters set.
    SkillBehaviour Learn(const std::string& effects) const {
        SkillBehaviour skill =
            Make<SkillBehaviour>("EffectGroup: [{_trigger: Hit, _effects: [" + effects + "]}]").Prototype();
        // Adding a name again replaces its value, which the burn tests use to aim a skill at
        // another unit.
        skill.AddParamater("GuardResult", GuardResult{.Damage = 40, .Target = victim});
        skill.AddParamater("AttackTarget", Ref<ICombatAgent>(victim));
        skill.AddParamater("Position", Vec2(0, 3.9f));
        return skill;
    }

    void Fire(SkillBehaviour& skill) const { skill.Execute(TriggerType::Hit, owner); }

    template <class Measure> std::vector<float> Each(Measure measure) const {
        return {measure(*owner), measure(*near), measure(*victim), measure(*far)};
    }
    // Dummies start with 500 health, so damage comes out negative. A test that wounds one
    // beforehand sets it back to 500.
    static float Gained(UnitBehaviour& unit) { return unit.HP() - 500; }
    static float Bonus(UnitBehaviour& unit) { return unit.GetModel().GetDamageModifier().GetModifiedValue(100) - 100; }
    // A burn is registered under its victim's instance id, so it can be looked up even after the
    // victim is gone.
    static bool Burns(int instanceId) {
        return CoroutineHelper::Instance()->HasRoutine(fmt::format("DOT_{}", instanceId));
    }

    Unit owner, near, victim, far;
};

auto Are(std::vector<float> values) {
    return Pointwise(testing::FloatNear(0.01f), values);
}

TEST_F(SkillEffectTest, EachInstantEffectRunTwiceChangesWhomItShould) {
    const std::vector<float> none{0, 0, 0, 0};
    // Expected values are for two firings. DirectDamage takes 50 percent of 30 each time, -30 in
    // all; AreaHealFromDamage gives 0.25 of the hit of 40, so 20. An AreaEffect runs its inner
    // effect once per target, and 2 targets times 2 firings make 4 uses of X.
    const struct {
        std::string effect;
        std::vector<float> hitPoints, damageBonus;
        int uses = 2;
    } cases[] = {
        {"AlterDamageHit, _multiplier: -20", none, {0, 0, -20, 0}},
        {"AlterDamageHit, _multiplier: 10, Dependency: ''", none, {10, 0, 0, 0}},
        {"ChargedEffect, Dependency: Position", none, {75, 0, 0, 0}},
        {"DirectDamage, Multiplier: 50, Dependency: AttackTarget", {0, 0, -30, 0}, none},
        {"HealFromDamage, Dependency: GuardResult", {32, 0, 0, 0}, none},
        {"HealFromHealth, Multiplier: 1", {20, 0, 0, 0}, none},
        {"HealFromHealth, Multiplier: 1, _fromOwner: false, Dependency: AttackTarget", {40, 0, 0, 0}, none},
        {"AreaAlterDamageHit, _multiplier: 15, " + Around, none, {0, 15, 0, 0}},
        {"AreaHealFromDamage, HealAmount: 0.25, " + Around, {20, 20, 0, 0}, none},
        {"AreaHealFromHealth, Multiplier: 0.01, " + Around, {20, 20, 0, 0}, none},
        {"AreaHealFromHealth, Multiplier: 0.01, _fromOwner: false, " + Around, {20, 40, 0, 0}, none},
        {"AreaofEffectDamage, Multiplier: 0.5, " + Around, {0, 0, -40, -40}, none},
        {"AreaEffect, Effect: {class: HealFromHealth, Id: X, Multiplier: 1}, " + Around, {20, 40, 0, 0}, none, 4},
        {"AreaEffect, Dependency: AttackTarget, Effect: {class: DirectDamage, Id: X, Multiplier: 10}, " + Around,
         {0, 0, -12, 0},
         none,
         4},
        {"SkillEffectGroup, _effects: [{class: HealFromHealth, Id: X, Multiplier: 1}]", {20, 0, 0, 0}, none},
        // Refused, or without the parameter that it needs.
        {"SkillEffectGroup, Requirements: [{class: ChanceToApply, Chance: 0}], _effects: [{class: HealFromHealth}]",
         none, none, 0},
        {"AreaAlterDamageHit, _multiplier: 15, Requirement: {Chance: 0}, " + Around, none, none, 0},
        {"AreaHealFromDamage, HealAmount: 1, requirement: {Chance: 0}, " + Around, none, none, 0},
        {"AreaDamageOverTime, Damage: 5, Interval: 1, requirement: {Chance: 0}, " + Around, none, none, 0},
        {"AlterDamageTaken, Dependency: Position", none, none, 0},
        {"ChargedEffect", none, none, 0},
        {"DirectDamage, Multiplier: 50, Dependency: GuardResult", none, none, 0},
        {"HealFromDamage", none, none, 0},
        {"HealFromHealth, _fromOwner: false", none, none, 0},
        {"Fear, Dependency: AttackTarget", none, none, 0},
        {"Stun, Dependency: Position", none, none, 0},
        {"DamageOverTime, Damage: 5, Interval: 1, Dependency: Position", none, none, 0},
        {"AreaHealFromDamage, HealAmount: 1, Dependency: Position, " + Around, none, none, 0},
        {"AreaofEffectDamage, Multiplier: 1, Dependency: Position, " + Around, none, none, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.effect);
        SetUp();
        SkillBehaviour skill = Learn("{Id: X, class: " + row.effect + "}");
        // The effects sit in the Hit group, so another trigger must add nothing.
        skill.Execute(TriggerType::Kill, owner);
        Fire(skill);
        Fire(skill);
        EXPECT_THAT(Each(Gained), Are(row.hitPoints));
        EXPECT_THAT(Each(Bonus), Are(row.damageBonus));
        EXPECT_EQ(Uses("X"), row.uses);
    }
}

TEST_F(SkillEffectTest, AMissingParameterOrAnEndlessChainIsLoggedAndTheRestRuns) {
    SkillBehaviour skill = Learn("{class: AlterDamageTaken, Id: Lost}, {class: HealFromHealth, Id: X, Multiplier: 1}");
    Fire(skill);
    // AlterDamageTaken needs a HitAttempt, which Learn does not supply. It logs one error, and the
    // effect after it still runs.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("HitAttempt")));
    EXPECT_EQ(Uses("X"), 1);

    SkillBehaviour endless = Learn("{class: HealFromHealth, Id: Loop, Multiplier: 1}");
    // Each heal changes the health and so fires the skill again from within itself.
    owner->HPChanged.Subscribe(owner, [&](float, float) { Fire(endless); });
    // The second round shows that the depth count starts over after a chain was cut off.
    for (const int round : {1, 2}) {
        Fire(endless);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut off")));
        EXPECT_EQ(Uses("Loop"), round * SkillBehaviour::DeepestChain);
    }
}

TEST_F(SkillEffectTest, ACoolDownRefusesAfterAUseAndRecoversAcrossScenes) {
    WriteContent("scenes/next.yaml", "name: Next");
    Stand();
    SkillBehaviour skill = Learn("{class: HealFromHealth, Id: X, Requirements: [{class: CoolDown, Cooldown: 1}]}");
    Fire(skill);
    Fire(skill);
    EXPECT_EQ(Uses("X"), 1);
    // The cooldown of 1 second starts before the change of scene and must run out in the next one,
    // where a new owner fires the same skill.
    OpenScene("Next");
    Stand();
    Play(1.1f);
    Fire(skill);
    EXPECT_EQ(Uses("X"), 2);
}

TEST_F(SkillEffectTest, ResistanceStopsOneStepPastItsLimitAndAChargeWithoutDamageAddsNothing) {
    SkillBehaviour skill = Learn(
        "{class: IncreaseResistance, Id: X, Increase: 10, Maximum: 25}, {class: ChargedEffect, Dependency: Position}");
    owner->GetStat().AttackDamage = 0;
    for (int run = 0; run < 5; ++run) {
        Fire(skill);
    }
    // Steps of 10 pass the limit of 25 at 30 and then stop, so five runs give 130 on a base of
    // 100.
    EXPECT_EQ(owner->GetModel().GetPhysicalResModifier().GetModifiedValue(100), 130);
    EXPECT_EQ(owner->GetModel().GetMagicalResModifier().GetModifiedValue(100), 130);
    EXPECT_EQ(Bonus(*owner), 0);
}

TEST_F(SkillEffectTest, EveryTickOfABurnStartsFromItsOwnDamageInRealTimeAndOutlivesItsOwner) {
    victim->GetStat().PhysicalDefense = 32;
    // The burn should deal 20 a tick before defence, so a plain hit of 20 measures what gets
    // through.
    const float tick = victim->TakeDamage(HitAttempt::Create(20, AttackType::Physical), nullptr).Damage;
    ASSERT_LT(tick, 19);
    victim->SetHP(500);
    Time::SetSpeed(0);
    {
        SkillBehaviour skill =
            Learn("{class: DamageOverTime, Damage: 10, BaseDamageModifier: 50, Interval: 1, Duration: 3}");
        Fire(skill);
        // Skill and owner are both gone after this block, and the burn has to go on without them.
        owner->GetObject()->Destroy();
    }
    Play(1.5f);
    // Ticks fall at 0 and 1 second, then at 2 and 3, which makes four. Were each tick reduced from
    // the one before, the sum would stay below 4 ticks.
    EXPECT_NEAR(Gained(*victim), -2 * tick, 0.01f);
    Play(4);
    EXPECT_NEAR(Gained(*victim), -4 * tick, 0.01f);
    EXPECT_FALSE(Burns(victim->GetObject()->InstanceId()));
}

TEST_F(SkillEffectTest, ABurnIsExtendedByItsOwnEffectAloneAndFreesItWhenTheVictimDies) {
    const std::string burn = "{class: DamageOverTime, Id: X, Damage: 10, AttackType: Pure, Interval: 1, Duration: 3}";
    SkillBehaviour skill = Learn(burn);
    SkillBehaviour rival = Learn(burn);
    Fire(skill);
    Play(2.5f);
    Fire(rival);
    skill.AddParamater("GuardResult", GuardResult{.Target = far});
    // The effect is still busy with its first victim, so it prolongs that burn instead of starting
    // one on the new target.
    Fire(skill);
    Play(5);
    // Six ticks of 10, at 0 to 5 seconds; without the extension there would be four.
    EXPECT_THAT(Each(Gained), Are({0, 0, -60, 0}));
    EXPECT_EQ(Uses("X"), 1);

    far->SetHP(15);
    Fire(skill);
    // The first victim's death is no longer this effect's business.
    Wound(victim, 9999);
    // The unit far falls from 15 to 5 at once and dies on the tick after 1 second. Its death frees
    // the effect early, so the next target burns straight away.
    Play(1.2f);
    EXPECT_FALSE(far);
    skill.AddParamater("GuardResult", GuardResult{.Target = near});
    Fire(skill);
    EXPECT_EQ(Gained(*near), -10);
}

TEST_F(SkillEffectTest, AnAreaBurnSkipsWhoBurnsGivesEachItsWholeTimeAndUnregistersTheVanished) {
    SkillBehaviour single = Learn("{class: DamageOverTime, Damage: 1, AttackType: Pure, Interval: 1, Duration: 1}");
    single.AddParamater("GuardResult", GuardResult{.Target = owner});
    // Sets the owner burning first, so the area effect has to pass over it: two ticks of 1 are its
    // whole loss.
    Fire(single);

    const Unit vanishing = Dummy("vanishing", {0, 1.5f});
    const int vanishedId = vanishing->GetObject()->InstanceId();
    victim->GetObject()->SetPosition({-1, 0});
    victim->GetStat().PhysicalDefense = near->GetStat().PhysicalDefense = 32;
    const float tick = near->TakeDamage(HitAttempt::Create(14, AttackType::Physical), nullptr).Damage;
    near->SetHP(500);

    SkillBehaviour area =
        Learn("{class: AreaDamageOverTime, Id: X, Damage: 4, BaseDamageModifier: 0.5, Interval: 1, Duration: 3, " +
              Around + "}");
    Fire(area);
    EXPECT_TRUE(Burns(vanishedId));
    vanishing->GetObject()->Destroy();
    Play(5);
    EXPECT_THAT(Each(Gained), Are({-2, -4 * tick, -4 * tick, 0}));
    EXPECT_EQ(Uses("X"), 1);
    EXPECT_FALSE(Burns(vanishedId));
    EXPECT_FALSE(Burns(near->GetObject()->InstanceId()));
}

TEST_F(SkillEffectTest, OneTargetsGuardDoesNotSoftenASplashForTheNext) {
    const Unit achilles = AddFighter("ACHILLES", {5, 0.5f});
    const Unit behind = AddFighter("ODYSSEUS", {5, 1.5f});
    SkillBehaviour skill =
        Learn("{class: AreaofEffectDamage, Multiplier: 0.025, Target: {class: TargetingClosestWithinRadius, "
              "_layerMask: [Character], _range: 2, _numOfTargets: 2}}");
    for (int run = 0; run < 30; ++run) {
        Fire(skill);
    }
    EXPECT_GT(achilles->HP(), achilles->GetStat().MaxHP - 29.9f);
    // Each splash is 0.025 of 40, so 1 damage, and 30 runs must cost this unit 30. If the guard of
    // the first target carried over, it would lose less.
    EXPECT_NEAR(behind->HP(), behind->GetStat().MaxHP - 30, 0.01f);
}

TEST_F(SkillEffectTest, ARicochetBouncesUntilItsChanceIsSpentOrNobodyElseIsNear) {
    const auto ricochet = [this](int loss) {
        return Learn(fmt::format(
            "{{class: Ricochet, Id: X, ReduceApplyChange: {}, _projectile: projectiles/arrow, "
            "_projectileDamageMultiplier: 0.5, "
            "Target: {{class: TargetingClosestWithinRadius, _layerMask: [Enemy], _range: 2, _numOfTargets: 3}}}}",
            loss));
    };
    SkillBehaviour once = ricochet(100);
    Fire(once);
    Fire(once);
    Play(1);
    // Half of 40 is 20, and two firings bring only one such hit. The unit near stands 4 away from
    // the victim, outside the range of 2.
    EXPECT_THAT(Each(Gained), Are({0, 0, 0, -20}));

    far->SetHP(25);
    {
        SkillBehaviour tireless = ricochet(0);
        // The unit far goes from 25 to 5, the shot returns to victim for 20, and the third hit
        // kills far. The chain carries on after the skill itself is gone.
        Fire(tireless);
    }
    Play(3);
    EXPECT_FALSE(far);
    EXPECT_EQ(Gained(*victim), -20);

    const int uses = Uses("X");
    Fire(once);
    Step(2);
    EXPECT_EQ(Uses("X"), uses + 1);
    EXPECT_FALSE(FindInScene<Projectile>());
}

TEST_F(SkillEffectTest, AnAuraPulsesOncePerOwnerUntilItDies) {
    SkillBehaviour skill = Learn("{class: AuraEffect, Id: X, _multiplier: 10, " + Around + "}");
    Fire(skill);
    Fire(skill);
    Play(1.9f);
    EXPECT_EQ(Bonus(*near), 0);
    // Targets are picked at the pulse, so a unit that steps into reach after the firing also
    // gains.
    victim->GetObject()->SetPosition({-1, 0});
    Play(2.3f);
    EXPECT_THAT(Each(Bonus), Are({0, 10, 10, 0}));
    EXPECT_EQ(Uses("X"), 1);

    // Now in reach, but the owner dies before another pulse; what near has already gained stays.
    far->GetObject()->SetPosition({0, 1});
    Wound(owner, 9999);
    Play(3);
    EXPECT_EQ(Bonus(*far), 0);
    EXPECT_EQ(Bonus(*near), 10);
}

TEST_F(SkillEffectTest, ABuffIsNotRenewedWhileItRunsAndEndsInGameTimeEvenWithoutItsOwner) {
    const auto speed = [this] { return near->GetModel().GetAttackSpeedModifier().GetModifiedValue(100); };
    {
        SkillBehaviour skill = Learn("{class: BuffEffect, Id: X, _multiplier: 20, _duration: 2, " + Around + "}");
        Fire(skill);
        Play(1);
        Fire(skill);
        EXPECT_EQ(Uses("X"), 1);
        Play(1.1f);
        EXPECT_THAT(Each(Bonus), Are({20, 0, 0, 0}));
        Fire(skill);
        owner->GetObject()->Destroy();
    }
    Time::SetSpeed(0);
    // Standing game time must not use up the buff; once the clock runs again, it is over within
    // 2.1 seconds.
    Play(3);
    EXPECT_EQ(speed(), 120);
    Time::SetSpeed(1);
    Play(2.1f);
    EXPECT_EQ(speed(), 100);
    EXPECT_EQ(Bonus(*near), 0);
}

TEST_F(SkillEffectTest, TicksPulsesAndBuffTimersEndWithTheScene) {
    WriteContent("scenes/next.yaml", "name: Next");
    Stand();
    // Even units that were somehow to outlive the battle are left alone.
    for (const Unit& unit : {owner, near, victim, far}) {
        unit->GetObject()->KeepAcrossScenes();
    }
    SkillBehaviour skill = Learn(
        "{class: DamageOverTime, Interval: 1, Duration: 9}, {class: AreaDamageOverTime, Interval: 1, Duration: 9, " +
        Around + "}, {class: AuraEffect, " + Around + "}, {class: BuffEffect, _duration: 2, " + Around + "}");
    Fire(skill);
    OpenScene("Next");
    // Lines logged up to here do not count; the 5 seconds after the change must add none.
    log.clear();
    Play(5);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_FALSE(Burns(victim->GetObject()->InstanceId()));
}

TEST_F(SkillEffectTest, ContentThatCannotWorkIsRefused) {
    for (const std::string effect :
         {"{class: DamageOverTime}", "{class: AuraEffect}", "{class: Ricochet}", "null",
          "{class: AreaEffect, Target: {class: TargetingSelf}}",
          "{class: BuffEffect, Target: {class: TargetingFarthestInRange, _numOfTargets: 0}}"}) {
        // The refusal comes while the skill is built from its content, before anything is fired.
        EXPECT_THROW(Learn(effect), ContentError) << effect;
    }
}

} // namespace
} // namespace Tarnwick::Brennova
