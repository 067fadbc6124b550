/*
 * Lights burns on units, asking Burn::IsBurning first so that a burning unit is not lit again.
 * Burn does the timing, and the subclasses here only say what a tick does. The damage is fixed
 * when a burn is made, so later changes to the owner's attack do not reach it.
 */
#include "units/skills/effects/DamageOverTime.h"

namespace Tarnwick::Brennova::Skill {

namespace {

class SingleBurn final : public Burn {
public:
    using Burn::Burn;

    // A copy of the effect's icons, so that ticks do not depend on the effect still being there.
    std::vector<SkillEffectIcon> icons;

private:
    void Tick() override {
        Log::Info("[INFO]-[Skill]-DamageOverTime-{} taken {} Damage.", _victimId, _hit.Damage);
        Strike();
        ShowFirstIcon(icons, _victim);
    }
    void OnVictimDied() override { Log::Info("[INFO]-[Skill]-DamageOverTime-{} Unit Died.", _victimId); }
    void OnFinished() override { Log::Info("[INFO]-[Skill]-DamageOverTime-{} Finished.", _victimId); }
};

class AreaBurn final : public Burn {
public:
    using Burn::Burn;

private:
    void Tick() override {
        Log::Info("DOT_{} taken {} damage", _victimId, _hit.Damage);
        Strike();
    }
};

} // namespace

void DamageOverTime::Describe(Fields& fields) {
    VictimEffect::Describe(fields);
    DescribeBurn(fields);
}

void DamageOverTime::Check() const {
    VictimEffect::Check();
    CheckBurn();
}

void DamageOverTime::Apply(Ref<ICombatAgent> owner) {
    // The check is on the burn, not on _target: while one is lit, a new victim only resets the
    // time of the old one's burn, and no use is counted.
    if (_burn && _burn->IsLit()) {
        _burn->SetTimeLeft(Duration);
    } else if (_target && !Burn::IsBurning(_target)) {
        const auto burn =
            std::make_shared<SingleBurn>(_target, *this, owner->GetStat().AttackDamage * BaseDamageModifier / 100);
        burn->icons = Icons;
        // Set before Light, whose first strike may raise this skill again; the check above then
        // finds the burn already lit.
        _burn = burn.get();
        burn->Light();
        CountUse();
    }
}

void AreaDamageOverTime::Describe(Fields& fields) {
    AreaSkillEffect::Describe(fields);
    DescribeBurn(fields);
    fields("requirement", requirement);
}

void AreaDamageOverTime::Check() const {
    AreaSkillEffect::Check();
    CheckBurn();
}

void AreaDamageOverTime::Apply(Ref<ICombatAgent> owner) {
    if (requirement.IsAllow()) {
        Search(owner, owner);
    }
}

void AreaDamageOverTime::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    // With an attack of 50, a value of 0.2 adds 10 to each tick; DamageOverTime needs 20 for the
    // same.
    const float extraDamage = owner->GetStat().AttackDamage * BaseDamageModifier;
    for (const Ref<ICombatAgent>& unit : units) {
        if (!Burn::IsBurning(unit)) {
            // The temporary pointer holds the burn through Light, even if the first strike kills
            // the victim and stops the routine.
            std::make_shared<AreaBurn>(unit, *this, extraDamage)->Light();
            ShowIcon(unit);
        }
    }
    // One use for each report, however many units were lit.
    CountUse();
}

} // namespace Tarnwick::Brennova::Skill
