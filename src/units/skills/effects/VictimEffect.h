#pragma once

#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// An effect on the unit that was hit, or on the parameter unit. A parameter that names neither leaves it its victim.
class VictimEffect : public CoreSkillEffect {
public:
    VictimEffect() { Dependency = "GuardResult"; }

    void InitParamater(const SkillParameter& parameter) final {
        CoreSkillEffect::InitParamater(parameter);
        if (Received<GuardResult>()) {
            _target = HitUnit();
        } else if (ReceivedUnit().GetHandle().WasSet()) {
            _target = ReceivedUnit();
        }
    }

protected:
    Ref<ICombatAgent> _target;
};

} // namespace Tarnwick::Brennova::Skill
