#include "units/skills/effects/Burn.h"

#include "core/runtime/CoroutineHelper.h"

namespace Tarnwick::Brennova::Skill {

namespace {

/// Less than this is only what rounding has left of the time.
constexpr float LeastTimeLeft = 0.0001f;

std::string RoutineId(int instanceId) {
    return fmt::format("DOT_{}", instanceId);
}

} // namespace

void BurnRecipe::DescribeBurn(Fields& fields) {
    fields("Damage", Damage)("Interval", Interval)("Duration", Duration);
    fields("BaseDamageModifier", BaseDamageModifier)("AttackType", AttackType);
}

Burn::Burn(Ref<ICombatAgent> victim, const BurnRecipe& recipe, float extraDamage)
    : _victim(victim), _victimId(victim->SceneObject()->InstanceId()),
      _hit(HitAttempt::Create(recipe.Damage + extraDamage, recipe.AttackType)), _interval(recipe.Interval),
      _timeLeft(recipe.Duration) {}

bool Burn::IsBurning(Ref<ICombatAgent> unit) {
    return CoroutineHelper::Instance()->HasRoutine(RoutineId(unit->SceneObject()->InstanceId()));
}

void Burn::Light() {
    // Before the first hit, which may kill the victim, or raise a skill that would light it a second time.
    _isLit = true;
    ScheduleTick();
    _victim->UnitDied.Subscribe(this, [this] {
        if (_isLit) {
            OnVictimDied();
            PutOut();
        }
    });
    Strike();
}

void Burn::ScheduleTick() {
    CoroutineHelper::Instance()->PlayRoutine(_victim, RoutineId(_victimId), _interval,
                                             [self = shared_from_this()] { self->OnTickDue(); });
}

void Burn::OnTickDue() {
    Tick();
    if (!_isLit) {
        return;
    }
    _timeLeft -= _interval;
    if (_timeLeft > LeastTimeLeft) {
        ScheduleTick();
    } else {
        OnFinished();
        PutOut();
    }
}

void Burn::PutOut() {
    const auto self = shared_from_this();
    _isLit = false;
    CoroutineHelper::Instance()->StopRoutine(RoutineId(_victimId));
}

} // namespace Tarnwick::Brennova::Skill
