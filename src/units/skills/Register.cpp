/*
 * Tells a registry of the concrete skill classes: the skill asset, the effect group, the two
 * requirements and the effects, with those that work on an area last. Abstract bases such as
 * CoreSkillEffect stay out, as no object can be made of them.
 */
#include "units/skills/Register.h"

#include "units/skills/Skill.h"
#include "units/skills/effects/AreaBonusEffects.h"
#include "units/skills/effects/AreaHealthEffects.h"
#include "units/skills/effects/ControlEffects.h"
#include "units/skills/effects/DamageEffects.h"
#include "units/skills/effects/DamageOverTime.h"
#include "units/skills/effects/Ricochet.h"
#include "units/skills/effects/SustainEffects.h"

namespace Tarnwick::Brennova::Skill {

void RegisterSkills(Registry& registry) {
    registry.Add<SkillSO, SkillEffectGroup, ChanceToApply, CoolDown>();
    registry.Add<AlterDamageHit, AlterDamageTaken, ChargedEffect, Fear, Stun, DamageOverTime, DirectDamage,
                 HealFromDamage, HealFromHealth, IncreaseResistance, Ricochet>();
    registry.Add<AreaEffect, AreaAlterDamageHit, AreaDamageOverTime, AreaHealFromDamage, AreaHealFromHealth,
                 AreaofEffectDamage, AuraEffect, BuffEffect>();
}

} // namespace Tarnwick::Brennova::Skill
