/*
 * Heals or harms the units found in an area. Healing from damage and the splash both scale the
 * damage of a GuardResult, so their Dependency has to name one; without it they do not search.
 * Healing from health needs no parameter and goes by maximum health.
 */
#include "units/skills/effects/AreaHealthEffects.h"

namespace Tarnwick::Brennova::Skill {

void AreaHealFromDamage::Describe(Fields& fields) {
    AreaSkillEffect::Describe(fields);
    fields("HealAmount", HealAmount)("requirement", requirement);
}

void AreaHealFromDamage::Apply(Ref<ICombatAgent> owner) {
    if (requirement.IsAllow() && Received<GuardResult>()) {
        Search(owner, owner);
    }
}

void AreaHealFromDamage::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    // Read afresh rather than passed on from Apply, so the amount follows the hit held when the
    // units are reported.
    const GuardResult* hit = Received<GuardResult>();
    if (!hit) {
        return;
    }
    // Each unit gets the full amount: a hit of 40 with a HealAmount of 0.25 heals everyone found
    // by 10.
    const float amount = hit->Damage * HealAmount;
    for (const Ref<ICombatAgent>& unit : units) {
        Log::Info("{} Healing Amount {}", UnitName(owner), amount);
        unit->Heal(amount, nullptr);
        ShowIcon(unit);
    }
    CountUse();
}

void AreaHealFromHealth::Describe(Fields& fields) {
    AreaSkillEffect::Describe(fields);
    fields("Multiplier", Multiplier)("_fromOwner", _fromOwner);
}

void AreaHealFromHealth::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    for (const Ref<ICombatAgent>& unit : units) {
        // With a Multiplier of 0.1, an owner of 200 MaxHP and a unit of 80, the unit is healed by
        // 20 from the owner, or by 8 from itself.
        const float amount = (_fromOwner ? owner : unit)->GetStat().MaxHP * Multiplier;
        Log::Info("[INFO]AreaHealFromHealth {} Healing Amount {}", UnitName(owner), amount);
        unit->Heal(amount, nullptr);
        ShowIcon(unit);
    }
    CountUse();
}

void AreaofEffectDamage::Describe(Fields& fields) {
    AreaSkillEffect::Describe(fields);
    fields("Multiplier", Multiplier);
}

void AreaofEffectDamage::Apply(Ref<ICombatAgent> owner) {
    // The search is centred on the unit that was struck, not on the owner.
    if (HitUnit()) {
        Search(owner, HitUnit());
    }
}

void AreaofEffectDamage::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    const GuardResult* hit = Received<GuardResult>();
    if (!hit) {
        return;
    }
    // One attempt serves all the units, undivided: a hit of 40 with a Multiplier of 0.5 deals 20
    // to each.
    const HitAttempt splash = HitAttempt::Create(hit->Damage * Multiplier, AttackType::Pure);
    for (const Ref<ICombatAgent>& unit : units) {
        Log::Info("[INFO]AreaofEffectDamage {} Damage to {} Amount {}", UnitName(owner), UnitName(unit), splash.Damage);
        unit->TakeDamage(splash, nullptr);
        ShowIcon(unit);
    }
    CountUse();
}

} // namespace Tarnwick::Brennova::Skill
