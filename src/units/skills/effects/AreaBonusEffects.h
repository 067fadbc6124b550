#pragma once

#include "units/skills/effects/AreaSkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// An effect that changes the damage of the units round its owner.
class AreaBonusEffect : public AreaSkillEffect {
public:
    void Describe(Fields& fields) override;

protected:
    /// Gives the bonus for good, and the icon, to all of them but the owner.
    void GrantToOthers(Ref<ICombatAgent> owner, const Targets& units) const;

    /// In percent.
    float _multiplier = 0;
};

/// Changes the damage of the other units round the owner, for good.
class AreaAlterDamageHit final : public AreaBonusEffect {
public:
    void Describe(Fields& fields) override;

    ChanceToApply Requirement;

private:
    void Apply(Ref<ICombatAgent> owner) override;
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

/// Does the same in pulses, from its first run until the owner dies.
class AuraEffect final : public AreaBonusEffect {
public:
    AuraEffect() { _multiplier = 1; }

private:
    /// Real seconds.
    static constexpr float _pulse = 2;

    void Apply(Ref<ICombatAgent> owner) override;
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

/// Raises for a time the damage, attack speed and movement speed of the other units round the owner.
/// An owner that its own search finds gets the damage bonus too, and keeps it.
class BuffEffect final : public AreaBonusEffect {
public:
    void Describe(Fields& fields) override;

private:
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
    void ReleaseLater(const Targets& units);

    /// Game seconds.
    float _duration = 0;
    Targets _buffedObjects;
};

} // namespace Tarnwick::Brennova::Skill
