#pragma once

#include "units/skills/SkillEffectGroup.h"

namespace Tarnwick::Brennova::Skill {

/// A skill's effect groups, and the values that its unit has last handed in for them.
class SkillBehaviour {
public:
    /// How deep triggers may nest, one raised from inside another's effect, before the chain is cut.
    static constexpr int DeepestChain = 8;

    void Describe(Fields& fields) { fields("EffectGroup", EffectGroup); }
    void Check() const;

    /// A copy with effects of its own and no parameters.
    SkillBehaviour Prototype() const;

    void AddParamater(std::string_view name, SkillParameter value);
    void RemoveParamater(const std::string& name) { _effectParamaters.erase(name); }
    /// Throws when the effect depends on a parameter that was never set.
    void InitParamater(BaseSkillEffect& effect) const;

    /// Runs every effect of the groups bound to the trigger. One that fails is logged, and the rest still run.
    void Execute(TriggerType trigger, Ref<ICombatAgent> owner);

    std::vector<std::shared_ptr<SkillEffectGroup>> EffectGroup;

private:
    std::map<std::string, SkillParameter, std::less<>> _effectParamaters;
};

} // namespace Tarnwick::Brennova::Skill
