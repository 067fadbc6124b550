#pragma once

#include "units/skills/effects/VictimEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Sends the enemy that was hit running.
class Fear final : public CoreSkillEffect {
public:
    Fear() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;

    float Duration = 2;

private:
    void Apply(Ref<ICombatAgent> owner) override;
};

/// Stuns its victim.
class Stun final : public VictimEffect {
public:
    void Describe(Fields& fields) override;

    float Duration = 2;

private:
    void Apply(Ref<ICombatAgent> owner) override;
};

} // namespace Tarnwick::Brennova::Skill
