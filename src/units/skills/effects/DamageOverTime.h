#pragma once

#include "units/skills/effects/AreaSkillEffect.h"
#include "units/skills/effects/Burn.h"
#include "units/skills/effects/VictimEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Burns one victim at a time; another trigger meanwhile only winds its time up again.
/// Its BaseDamageModifier is in percent.
class DamageOverTime final : public VictimEffect, public BurnRecipe {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void Apply(Ref<ICombatAgent> owner) override;

    Ref<Burn> _burn;
};

/// Burns every unit found round the owner that does not burn yet. Its BaseDamageModifier is a fraction.
class AreaDamageOverTime final : public AreaSkillEffect, public BurnRecipe {
public:
    AreaDamageOverTime() { Dependency = "GuardResult"; }
    void Describe(Fields& fields) override;
    void Check() const override;

    ChanceToApply requirement;

private:
    void Apply(Ref<ICombatAgent> owner) override;
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

} // namespace Tarnwick::Brennova::Skill
