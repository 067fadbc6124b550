#include "units/skills/Register.h"

#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::Skill {

void RegisterSkills(Registry& registry) {
    registry.Add<SkillSO, SkillEffectGroup, ChanceToApply, CoolDown>();
}

} // namespace Tarnwick::Brennova::Skill
