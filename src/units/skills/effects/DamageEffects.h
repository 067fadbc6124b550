#pragma once

#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Sets a damage bonus or penalty on the unit that was hit or, without a landed hit, on the owner.
class AlterDamageHit final : public CoreSkillEffect {
public:
    AlterDamageHit() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;

private:
    void Apply(Ref<ICombatAgent> owner) override;

    /// In percent.
    float _multiplier = 0;
};

/// Scales the hit that the owner is about to take.
class AlterDamageTaken final : public CoreSkillEffect {
public:
    AlterDamageTaken() { Dependency = "HitAttempt"; }
    void Describe(Fields& fields) override;

    /// A factor.
    float Multiplier = 0;

private:
    void Apply(Ref<ICombatAgent> owner) override;
};

/// The longer the owner's last walk, the harder it hits until the next one ends.
class ChargedEffect final : public CoreSkillEffect {
private:
    void Apply(Ref<ICombatAgent> owner) override;
};

/// Deals to the parameter unit a share of its own attack damage, past all defence.
class DirectDamage final : public CoreSkillEffect {
public:
    void Describe(Fields& fields) override;

    /// In percent.
    float Multiplier = 0;

private:
    void Apply(Ref<ICombatAgent> owner) override;
};

} // namespace Tarnwick::Brennova::Skill
