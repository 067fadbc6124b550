#pragma once

#include "units/combat/Strategies.h"
#include "units/skills/SkillEffect.h"

namespace Tarnwick::Brennova::Skill {

/// What the effects share that act on the units a strategy finds.
class AreaSearch {
public:
    /// Shared by every unit's copy of the effect.
    SubclassPicker<ITargetingStrategy> Target;

protected:
    ~AreaSearch() = default;

    /// Searches within the owner's base range. The report may come frames later; none comes once the owner is gone.
    void Search(Ref<ICombatAgent> owner, Ref<ICombatAgent> center);
    virtual void OnReport(Ref<ICombatAgent> owner, const Targets& units) = 0;
};

/// An effect on the units round its owner.
class AreaSkillEffect : public CoreSkillEffect, public AreaSearch {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

protected:
    void Apply(Ref<ICombatAgent> owner) override { Search(owner, owner); }
};

/// Runs another effect once for each unit round the owner, as if that unit owned it.
class AreaEffect final : public BaseSkillEffect, public AreaSearch {
public:
    void Describe(Fields& fields) override;
    void Check() const override { Require(Target && Effect, "Target and Effect are needed"); }
    std::unique_ptr<ISkillEffect> Prototype() override;

    void Execute(Ref<ICombatAgent> sender, const Targets& /*targets*/) override { Search(sender, sender); }

    SubclassPicker<CoreSkillEffect> Effect;

private:
    void OnReport(Ref<ICombatAgent> owner, const Targets& units) override;
};

} // namespace Tarnwick::Brennova::Skill
