#pragma once

#include "units/attack/Projectile.h"
#include "units/combat/Strategies.h"
#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Starts a chain of shots that bounces from the unit that was hit to another near it, and on with a falling chance.
class Ricochet final : public CoreSkillEffect {
public:
    Ricochet() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The chance of the first bounce.
    ChanceToApply Requirement;
    /// The percent points that each bounce takes off the chance of the next.
    float ReduceApplyChange = 0;
    /// It is given no stat record, so it needs a range of its own.
    SubclassPicker<ITargetingStrategy> Target;

private:
    struct Chain;

    void Apply(Ref<ICombatAgent> owner) override;

    Template<Projectile> _projectile;
    float _projectileSpeedMultiplier = 1;
    float _projectileDamageMultiplier = 1;
};

} // namespace Tarnwick::Brennova::Skill
