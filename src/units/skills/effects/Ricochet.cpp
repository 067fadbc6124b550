/*
 * Sends a chain of projectiles from unit to unit. Apply reads the owner's numbers once, and from
 * there control goes round through callbacks: wait a frame, search round the origin, shoot at one
 * random unit found, and on impact deal damage and roll whether to go on from the unit that was
 * hit. Each step hands a copy of the Chain to the next, so the falling chance travels in the
 * copies and the effect's own Requirement stays as it was.
 */
#include "units/skills/effects/Ricochet.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/CoroutineHelper.h"

namespace Tarnwick::Brennova::Skill {

/// All that a chain needs travels with its callbacks, so it flies on after its owner's death.
struct Ricochet::Chain {
    void BounceNextFrame(Ref<ICombatAgent> origin) const;
    void Bounce(Ref<ICombatAgent> origin) const;
    void Shoot(Ref<ICombatAgent> origin, Targets near) const;
    void OnHit(Ref<Object> touched);

    std::string id;
    std::shared_ptr<ITargetingStrategy> search;
    Template<Projectile> projectile;
    float speed;
    float damage;
    ChanceToApply chance;
    float chanceLoss;
};

void Ricochet::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Requirement", Requirement)("ReduceApplyChange", ReduceApplyChange)("Target", Target);
    fields("_projectile", _projectile)("_projectileSpeedMultiplier", _projectileSpeedMultiplier);
    fields("_projectileDamageMultiplier", _projectileDamageMultiplier);
}

void Ricochet::Check() const {
    CoreSkillEffect::Check();
    Require(Target && _projectile, "Target and _projectile are needed");
}

void Ricochet::Apply(Ref<ICombatAgent> owner) {
    if (!Requirement.IsAllow() || !HitUnit()) {
        return;
    }
    Log::Info("[INFO]-[Skill]-Ricochet Started ");
    const Chain chain{.id = Id,
                      .search = Target,
                      .projectile = _projectile,
                      .speed = owner->GetStat().ProjectileSpeed * _projectileSpeedMultiplier,
                      .damage = owner->GetStat().AttackDamage * _projectileDamageMultiplier,
                      .chance = Requirement,
                      .chanceLoss = ReduceApplyChange};
    chain.BounceNextFrame(HitUnit());
}

void Ricochet::Chain::BounceNextFrame(Ref<ICombatAgent> origin) const {
    // Captures the Chain by value, since the one that starts the routine is a local of Apply or
    // sits in a projectile's callback, and need not last until the next frame.
    CoroutineHelper::Instance()->PlayRoutine(origin, NextFrame(), [*this, origin] { Bounce(origin); });
}

void Ricochet::Chain::Bounce(Ref<ICombatAgent> origin) const {
    search->SetUser(origin->SceneObject()).StartTargeting([*this, origin](const Targets& near) {
        Shoot(origin, near);
    });
    AnalyticsEventManager::AddSkill(id);
}

void Ricochet::Chain::Shoot(Ref<ICombatAgent> origin, Targets near) const {
    // The search is centred on the origin and may report it too; left in, it could be picked as
    // its own target.
    std::erase(near, origin);
    if (!origin || near.empty()) {
        return;
    }
    // The upper bound has to be exclusive, as an index equal to the size would lie past the end.
    const Ref<ICombatAgent> picked = near[Random::Range(0, static_cast<int>(near.size()))];
    Log::Info("[INFO]-[Skill]-Ricochet  HitTarget : {}.", UnitName(picked));

    const Ref<Projectile> shot = Instantiate(projectile, nullptr, origin->SceneObject()->Position());
    shot->GetObject()->SetName(shot->GetObject()->Name() + "_targeting_Ricochet_" + UnitName(origin));
    shot->IsPersistent = true;
    shot->DestroyOnPosition = true;
    // Drops the handlers the projectile came with, so that an impact runs the chain's own damage;
    // it must come before Subscribe.
    shot->Hit.Clear();
    shot->Hit.Subscribe(shot, [chain = *this](Ref<Object> touched) mutable { chain.OnHit(touched); });
    shot->Fire(picked->SceneObject(), speed, true);
}

void Ricochet::Chain::OnHit(Ref<Object> touched) {
    Log::Info("[INFO] Ricochet Started ");
    const auto unit = touched->Get<ICombatAgent>();
    if (!unit) {
        return;
    }
    unit->TakeDamage(HitAttempt::Create(damage, AttackType::Pure), nullptr);
    // With a first chance of 50 and a loss of 20, the first hit rolls at 30 and the second at 10;
    // the third comes to -10 and ends the chain without a roll.
    chance.Chance -= chanceLoss;
    if (chance.Chance >= 0 && chance.IsAllow()) {
        BounceNextFrame(unit);
    }
}

} // namespace Tarnwick::Brennova::Skill
