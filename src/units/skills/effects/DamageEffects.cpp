/*
 * Changes damage in three ways: by percentage modifiers kept on a unit's model, by scaling a hit
 * attempt in place, and by dealing a fresh hit at once. Where the received parameter lacks what an
 * effect needs, Apply returns before it shows an icon or counts a use.
 */
#include "units/skills/effects/DamageEffects.h"

namespace Tarnwick::Brennova::Skill {

void AlterDamageHit::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("_multiplier", _multiplier);
}

void AlterDamageHit::Apply(Ref<ICombatAgent> owner) {
    // A GuardResult whose unit is gone gives null here and does not fall back to the owner.
    const Ref<ICombatAgent> unit = Received<GuardResult>() ? HitUnit() : owner;
    if (!unit) {
        return;
    }
    unit->GetModel().GetDamageModifier().AddModifier(Id, _multiplier);
    Log::Info("[INFO]-[Skill]-AlterDamageHit {} Damage to {}", UnitName(owner), UnitName(unit));
    ShowIcon(unit);
    CountUse();
}

void AlterDamageTaken::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Multiplier", Multiplier);
}

void AlterDamageTaken::Apply(Ref<ICombatAgent> owner) {
    const auto* received = Received<std::shared_ptr<HitAttempt>>();
    if (!received) {
        return;
    }
    // The attempt is held by shared pointer, so the new damage is seen by everyone else who holds
    // it. A hit of 20 with a Multiplier of 0.5 goes on as 10.
    HitAttempt& hit = **received;
    const float before = std::exchange(hit.Damage, hit.Damage * Multiplier);
    Log::Info("[INFO]-[Skill]-AlterDamageTaken {} {} Damage Before: {}, After: {}", UnitName(owner), NameOf(hit.Type),
              before, hit.Damage);
    ShowIcon(owner);
    CountUse();
}

void ChargedEffect::Apply(Ref<ICombatAgent> owner) {
    constexpr float DamagePerStep = 5;
    const Vec2* start = Received<Vec2>();
    const float damage = owner->GetStat().AttackDamage;
    // A curse can take all of the damage, and no percentage of nothing makes up the charge.
    if (!start || damage == 0) {
        return;
    }
    const Vec2 end = owner->SceneObject()->Position();
    // Only whole units of the straight line from start to end count, not the path walked. With 20
    // damage and a distance of 3.7, this gives 5 * 3 + 20 = 35, and so a modifier of 75 percent.
    const float expected = DamagePerStep * std::floor(glm::distance(*start, end)) + damage;
    const float percentage = (expected - damage) / damage * 100;
    owner->GetModel().GetDamageModifier().AddModifier(Id, percentage);
    Log::Info("[INFO]-[Skill]-ChargedEffect {} Expected Damage {} Multiplier:{}"
              ",MoveStart Position({}, {}) MoveEnd Position({}, {}),",
              UnitName(owner), expected, percentage, start->x, start->y, end.x, end.y);
    ShowIcon(owner);
    CountUse();
}

void DirectDamage::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Multiplier", Multiplier);
}

void DirectDamage::Apply(Ref<ICombatAgent> owner) {
    const Ref<ICombatAgent> unit = ReceivedUnit();
    if (!unit) {
        return;
    }
    // An attack damage of 40 with a Multiplier of 25 gives a hit of 10.
    const float damage = unit->GetStat().AttackDamage * Multiplier / 100;
    unit->TakeDamage(HitAttempt::Create(damage, AttackType::Pure), nullptr);
    Log::Info("[INFO]-[Skill]-DirectDamage {} Damage to {} Amount {}", UnitName(owner), UnitName(unit), damage);
    ShowIcon(owner);
    CountUse();
}

} // namespace Tarnwick::Brennova::Skill
