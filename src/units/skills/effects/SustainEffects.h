#pragma once

#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// Heals the owner by a share of the hit it has landed.
class HealFromDamage final : public CoreSkillEffect {
public:
    void Describe(Fields& fields) override;

    /// In percent.
    float Modifier = 40;

private:
    void Apply(Ref<ICombatAgent> owner) override;
};

/// Heals the owner by a share of its own greatest hit points, or of the parameter unit's.
class HealFromHealth final : public CoreSkillEffect {
public:
    void Describe(Fields& fields) override;

    /// In percent.
    float Multiplier = 100;

private:
    void Apply(Ref<ICombatAgent> owner) override;

    bool _fromOwner = true;
};

/// Raises both of the owner's defences by a step, for as long as the bonus is below the limit.
class IncreaseResistance final : public CoreSkillEffect {
public:
    void Describe(Fields& fields) override;

    // Both in percent.
    float Maximum = 0;
    float Increase = 0;

private:
    void Apply(Ref<ICombatAgent> owner) override;
    void Raise(StatsModifier& resistance) const;
};

} // namespace Tarnwick::Brennova::Skill
