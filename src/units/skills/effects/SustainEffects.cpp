/*
 * Heals the owner or raises its defences when a skill triggers. The two heals differ in what they
 * measure, the damage of a received hit or a unit's greatest hit points, but both give the owner a
 * percentage of it. IncreaseResistance keeps no counter of its own: it reads its progress back
 * from the modifiers stored under its Id.
 */
#include "units/skills/effects/SustainEffects.h"

namespace Tarnwick::Brennova::Skill {

void HealFromDamage::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Modifier", Modifier);
}

void HealFromDamage::Apply(Ref<ICombatAgent> owner) {
    const GuardResult* hit = Received<GuardResult>();
    if (!hit) {
        return;
    }
    // A hit of 50 with the default Modifier of 40 heals 20.
    const float amount = hit->Damage * Modifier / 100;
    owner->Heal(amount, nullptr);
    Log::Info("[INFO]-[Skill]-{} Healing Amount {}", UnitName(owner), amount);
    ShowIcon(owner);
    CountUse();
}

void HealFromHealth::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Multiplier", Multiplier)("_fromOwner", _fromOwner);
}

void HealFromHealth::Apply(Ref<ICombatAgent> owner) {
    const Ref<ICombatAgent> measure = _fromOwner ? owner : ReceivedUnit();
    if (!measure) {
        return;
    }
    const float amount = measure->GetStat().MaxHP * Multiplier / 100;
    owner->Heal(amount, nullptr);
    Log::Info("[INFO]HealFromHealth {} Healing Amount {}", UnitName(owner), amount);
    ShowIcon(owner);
    CountUse();
}

void IncreaseResistance::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Maximum", Maximum)("Increase", Increase);
}

void IncreaseResistance::Apply(Ref<ICombatAgent> owner) {
    Log::Info("[INFO]-[Skill]-IncreaseResistance {} Divine Durability Applied", UnitName(owner));
    Raise(owner->GetModel().GetMagicalResModifier());
    Raise(owner->GetModel().GetPhysicalResModifier());
    ShowIcon(owner);
    CountUse();
}

void IncreaseResistance::Raise(StatsModifier& resistance) const {
    const auto entry = resistance.ModifierList().find(Id);
    if (entry == resistance.ModifierList().end()) {
        resistance.AddModifier(Id, Increase);
    } else if (entry->second < Maximum) {
        // The limit is tested before the step is added, so the bonus can end above it: an Increase
        // of 15 and a Maximum of 40 give 15, 30 and 45, then no more.
        resistance.AddModifier(Id, entry->second + Increase);
    }
}

} // namespace Tarnwick::Brennova::Skill
