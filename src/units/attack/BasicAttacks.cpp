/*
 * Carries out the basic attacks of units. A melee attack damages its targets at once and calls
 * back an interval later. A ranged attack winds up in a named routine, which ends either in
 * FireVolley or, when stopped or when its last target dies, in StopEffect. Each shot then reports
 * its contacts through Hit, and TryDamage decides whether a contact counts.
 */
#include "units/attack/BasicAttacks.h"

#include "core/runtime/CoroutineHelper.h"
#include "units/combat/States.h"

namespace Tarnwick::Brennova::UnitBehavior {

namespace {

void Finish(const Callback& effectFinished) {
    if (effectFinished) {
        effectFinished();
    }
}

// The instance id keeps the names apart, so stopping one attacker's wind-up leaves those of others
// running.
std::string SequenceId(Ref<Object> attacker) {
    return fmt::format("AttackSequence_{}", attacker->InstanceId());
}

} // namespace

BasicMeleeAttack& BasicMeleeAttack::SetStat(Ref<CharacterStat> stat) {
    _stat = stat;
    return *this;
}

void BasicMeleeAttack::StartEffect(Ref<Object> attacker, const Targets& targets, Callback effectFinished) {
    const Ref<ICombatAgent> agent = attacker->Get<ICombatAgent>();
    ICombatAgentModel& model = agent->GetModel();
    for (const Ref<ICombatAgent>& target : targets) {
        // Created inside the loop, so each target gets its own roll for a critical hit. Damage
        // comes from the modified stats, while the delay below uses _stat.
        target->TakeDamage(HitAttempt::Create(model.ModifiedStat(), model.AttackType()), agent);
        Executed.Raise();
    }
    if (effectFinished) {
        // An AttackSpeed of 2 gives a delay of 0.5.
        CoroutineHelper::Instance()->InvokeDelayed(this, std::move(effectFinished), 1 / _stat->AttackSpeed);
    }
}

BasicRangedAttack::BasicRangedAttack(IActor& actor, LayerMask layerMask)
    : _projectilePrefab(actor.GetProjectile()), _layerMask(layerMask), _stat(&actor.GetModel().ModifiedStat()),
      _walksBetweenAttacks(actor.GetModel().WalksBetweenAttacks()) {}

BasicRangedAttack& BasicRangedAttack::SetStat(Ref<CharacterStat> stat) {
    _stat = stat;
    return *this;
}

BasicRangedAttack& BasicRangedAttack::Projectile(Template<UnitBehavior::Projectile> projectile) {
    _projectilePrefab = projectile;
    return *this;
}

void BasicRangedAttack::StartEffect(Ref<Object> attacker, const Targets& targets, Callback effectFinished) {
    _windUp = std::make_unique<WindUp>();
    // Two targets start the count at 2: the first death leaves 1 and the wind-up goes on, the
    // second stops it. With no targets nothing can stop it this way, and the volley is empty but
    // still finishes.
    _windUp->livingTargets = targets.size();
    for (const Ref<ICombatAgent>& target : targets) {
        target->UnitDied.Subscribe(_windUp.get(), [=, this] {
            if (--_windUp->livingTargets == 0) {
                StopEffect(attacker, effectFinished);
            }
        });
    }
    CoroutineHelper::Instance()->PlayRoutine(this, SequenceId(attacker),
                                             Seconds(AttackDuration(_stat->AttackSpeed, _walksBetweenAttacks)),
                                             [=, this] { FireVolley(attacker, targets, effectFinished); });
}

void BasicRangedAttack::StopEffect(Ref<Object> attacker, Callback effectFinished) {
    _windUp.reset();
    CoroutineHelper::Instance()->StopRoutine(SequenceId(attacker));
    Finish(effectFinished);
}

void BasicRangedAttack::FireVolley(Ref<Object> attacker, const Targets& targets, const Callback& effectFinished) {
    // Drops the death listeners. Otherwise the last target's death after the volley would call
    // effectFinished a second time.
    _windUp.reset();
    if (!attacker) {
        return;
    }
    for (const Ref<ICombatAgent>& target : targets) {
        // A target can be gone by now while others kept the wind-up alive.
        if (target) {
            Shoot(attacker, target->SceneObject());
        }
    }
    Executed.Raise();
    Finish(effectFinished);
}

void BasicRangedAttack::Shoot(Ref<Object> attacker, Ref<Object> target) {
    const auto shot = Instantiate(_projectilePrefab, nullptr, attacker->Position());
    shot->GetObject()->SetName(fmt::format("{}_targeting_{}", shot->GetObject()->Name(), target->Name()));
    shot->Hit.Subscribe(this, [=, this](Ref<Object> touched) {
        if (TryDamage(attacker, touched)) {
            // Switched off before Destroy, so that further contacts of this shot cause no second
            // hit. When TryDamage returns false, the shot flies on.
            shot->MarkActive(false);
            shot->GetObject()->Destroy();
        }
    });
    shot->Fire(target, _stat->ProjectileSpeed, true);
}

bool BasicRangedAttack::TryDamage(Ref<Object> attacker, Ref<Object> touched) {
    const bool isInReach = attacker && touched && _layerMask.Contains(touched->GetLayer());
    const Ref<ICombatAgent> victim = isInReach ? touched->Get<ICombatAgent>() : nullptr;
    if (!victim) {
        return false;
    }
    if (const Ref<ICombatAgent> agent = attacker->Get<ICombatAgent>()) {
        // The stats are read on contact, so a change made during the flight counts.
        agent->OnHit(victim->TakeDamage(HitAttempt::Create(*_stat, agent->GetModel().AttackType()), agent));
    }
    // True means that a unit was touched, even if the attacker has no agent and no damage was
    // dealt.
    return true;
}

void NonAttack::StopEffect(Ref<Object> /*attacker*/, Callback effectFinished) {
    Finish(effectFinished);
}

} // namespace Tarnwick::Brennova::UnitBehavior
