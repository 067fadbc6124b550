/*
 * Applies a fear or a stun of the set Duration to a victim, and shows the icon and counts a use
 * only if that unit can take it.
 */
#include "units/skills/effects/ControlEffects.h"

#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova::Skill {

void Fear::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Duration", Duration);
}

void Fear::Apply(Ref<ICombatAgent> owner) {
    // A unit that is not an EnemyBehaviour fails the cast, so it is neither feared nor counted.
    if (const auto enemy = HitUnit().As<Enemy::EnemyBehaviour>()) {
        Log::Info("[INFO]-[Skill]-Fear {} Feared {}", UnitName(owner), UnitName(enemy));
        enemy->ApplyFear(Duration);
        ShowIcon(enemy);
        CountUse();
    }
}

void Stun::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Duration", Duration);
}

void Stun::Apply(Ref<ICombatAgent> owner) {
    // Unlike Fear, this reads the stored victim, so a trigger that names no unit can stun the
    // earlier one again.
    if (const auto victim = _target.As<IApplyStun>()) {
        victim->ApplyStun(Duration);
        ShowIcon(_target);
        Log::Info("[INFO]-[Skill]-Stun {} Stunned {}", UnitName(owner), UnitName(_target));
        CountUse();
    }
}

} // namespace Tarnwick::Brennova::Skill
