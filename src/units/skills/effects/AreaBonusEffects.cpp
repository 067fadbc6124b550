/*
 * Gives damage and speed bonuses to the units round an owner. Apply starts a search, and OnReport
 * receives the units found and adds modifiers under the effect's Id. The plain bonus and the aura
 * leave their modifiers in place, while the buff remembers whom it has raised and sets the
 * modifiers to 0 when its time is up.
 */
#include "units/skills/effects/AreaBonusEffects.h"

#include "core/runtime/CoroutineHelper.h"

namespace Tarnwick::Brennova::Skill {

namespace {

// ReleaseLater ends a buff by calling this with the same id and 0, so the stats touched here are
// the ones released.
void SetBuff(ICombatAgent& unit, const std::string& id, float percentage) {
    unit.GetModel().GetDamageModifier().AddModifier(id, percentage);
    unit.GetModel().GetAttackSpeedModifier().AddModifier(id, percentage);
    unit.GetModel().GetMovementSpeedModifier().AddModifier(id, percentage);
}

} // namespace

void AreaBonusEffect::Describe(Fields& fields) {
    AreaSkillEffect::Describe(fields);
    fields("_multiplier", _multiplier);
}

void AreaBonusEffect::GrantToOthers(Ref<ICombatAgent> owner, const Targets& units) const {
    for (const Ref<ICombatAgent>& unit : units) {
        if (unit != owner) {
            unit->GetModel().GetDamageModifier().AddModifier(Id, _multiplier);
            ShowIcon(unit);
        }
    }
}

void AreaAlterDamageHit::Describe(Fields& fields) {
    AreaBonusEffect::Describe(fields);
    fields("Requirement", Requirement);
}

void AreaAlterDamageHit::Apply(Ref<ICombatAgent> owner) {
    // Asked after the inherited Requirements have allowed and been executed, so a refusal here
    // still uses up their cool-down.
    if (Requirement.IsAllow()) {
        Search(owner, owner);
    }
}

void AreaAlterDamageHit::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    Log::Info("[INFO] Damage Increased from {}", UnitName(owner));
    GrantToOthers(owner, units);
    CountUse();
}

void AuraEffect::Apply(Ref<ICombatAgent> owner) {
    // The instance id gives each owner a routine of its own: two units with the same aura both
    // pulse, while a second run for one unit finds its routine and stops.
    const std::string auraId = fmt::format("{}_{}", Id, owner->SceneObject()->InstanceId());
    if (CoroutineHelper::Instance()->HasRoutine(auraId)) {
        return;
    }
    // Death ends the pulses only; the bonuses already given stay.
    owner->UnitDied.Subscribe(owner, [auraId] { CoroutineHelper::Instance()->StopRoutine(auraId); });
    // Inside an AreaEffect the aura's owner is not the unit that holds this effect, and may outlive it.
    CoroutineHelper::Instance()->Interval(owner, auraId, _pulse, [self = Ref<AuraEffect>(this), owner] {
        if (self) {
            self->Search(owner, owner);
        }
    });
    // Counted once when the aura starts, not at each pulse.
    CountUse();
}

void AuraEffect::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    Log::Info("[INFO][Skill]-AuraEffectDamage Increased from {} to {}", UnitName(owner),
              fmt::join(units | std::views::transform(UnitName), ","));
    GrantToOthers(owner, units);
}

void BuffEffect::Describe(Fields& fields) {
    AreaBonusEffect::Describe(fields);
    fields("_duration", _duration);
}

void BuffEffect::OnReport(Ref<ICombatAgent> owner, const Targets& units) {
    Targets newcomers;
    for (const Ref<ICombatAgent>& unit : units) {
        // A unit still under the buff is no newcomer, so finding it again does not extend its
        // time.
        if (unit != owner && std::ranges::count(_buffedObjects, unit) == 0) {
            SetBuff(*unit, Id, _multiplier);
            ShowIcon(unit);
            _buffedObjects.push_back(unit);
            newcomers.push_back(unit);
        }
    }
    if (newcomers.empty()) {
        return;
    }
    for (const Ref<ICombatAgent>& unit : units) {
        StatsModifier& damage = unit->GetModel().GetDamageModifier();
        damage.AddModifier(Id, _multiplier);
        const float base = unit->GetStat().AttackDamage;
        Log::Info("[INFO]-[Skill]-{} Damage Changed,Damage Before: {}, Damage After :{}", UnitName(unit), base,
                  damage.GetModifiedValue(base));
    }
    // Each batch has its own timer: with a duration of 5, a unit found at 0 is released at 5, and
    // one that joins at 3 is released at 8.
    ReleaseLater(newcomers);
    CountUse();
}

void BuffEffect::ReleaseLater(const Targets& units) {
    // The scene owns the timer, so that the buff of a dead owner still ends.
    const auto release = [self = Ref<BuffEffect>(this), id = Id, units] {
        for (const Ref<ICombatAgent>& unit : units) {
            if (unit) {
                SetBuff(*unit, id, 0);
            }
            if (self) {
                // Makes the unit a newcomer again, so that a later search can buff it anew.
                std::erase(self->_buffedObjects, unit);
            }
        }
        Log::Info("[INFO] Buffs Removed");
    };
    CoroutineHelper::Instance()->InvokeDelayed(Owner::CurrentScene(), release, _duration);
}

} // namespace Tarnwick::Brennova::Skill
