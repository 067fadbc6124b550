#pragma once

#include "units/skills/effects/AreaSkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Heals the units round the owner by a share of the hit it has landed.
class AreaHealFromDamage final : public AreaSkillEffect {
public:
    AreaHealFromDamage() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;

    /// A fraction.
    float HealAmount = 0;
    ChanceToApply requirement;

private:
    void Apply(Ref<ICombatAgent> owner) override;
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

/// Heals the units round the owner by a share of the owner's greatest hit points, or of their own.
class AreaHealFromHealth final : public AreaSkillEffect {
public:
    void Describe(Fields& fields) override;

    /// A fraction.
    float Multiplier = 0;

private:
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;

    bool _fromOwner = true;
};

/// Splashes a share of a landed hit, past all defence, over the units round the one that took it.
class AreaofEffectDamage final : public AreaSkillEffect {
public:
    AreaofEffectDamage() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;

    /// A factor.
    float Multiplier = 0;

private:
    void Apply(Ref<ICombatAgent> owner) override;
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

} // namespace Tarnwick::Brennova::Skill
