/*
 * Runs a skill's effects when a trigger is raised. Execute picks the groups bound to that trigger
 * and hands each effect the parameter it depends on just before running it. The nesting depth is
 * counted across all skills, since one unit's effect can raise another's trigger.
 */
#include "units/skills/SkillBehaviour.h"

namespace Tarnwick::Brennova::Skill {
namespace {

struct TriggerChain {
    int depth = 0;
};

} // namespace

void SkillBehaviour::Check() const {
    RequireEntries(EffectGroup, "EffectGroup");
}

SkillBehaviour SkillBehaviour::Prototype() const {
    SkillBehaviour copy;
    for (const auto& group : EffectGroup) {
        copy.EffectGroup.push_back(CopyOf(*group));
    }
    return copy;
}

void SkillBehaviour::AddParamater(std::string_view name, SkillParameter value) {
    // A value stays until it is replaced or removed, so later triggers find it too.
    _effectParamaters.insert_or_assign(std::string(name), std::move(value));
}

void SkillBehaviour::InitParamater(BaseSkillEffect& effect) const {
    if (effect.Dependency.empty()) {
        return;
    }
    const auto parameter = _effectParamaters.find(effect.Dependency);
    if (parameter == _effectParamaters.end()) {
        throw std::logic_error(
            fmt::format("Skill effect '{}' needs '{}', which its unit has not set", effect.Id, effect.Dependency));
    }
    effect.InitParamater(parameter->second);
}

void SkillBehaviour::Execute(TriggerType trigger, Ref<ICombatAgent> owner) {
    int& depth = RunWide<TriggerChain>().depth;
    for (const auto& group : EffectGroup) {
        if (group->TriggerType() != trigger) {
            continue;
        }
        // Depths 0 to 7 pass, so eight triggers can be nested and a ninth is dropped. Triggers
        // without a matching group never get here and do not count.
        if (depth == DeepestChain) {
            Log::Error("The skills of {} keep raising each other: {} is cut off", UnitName(owner), NameOf(trigger));
            return;
        }
        ++depth;
        for (const auto& effect : group->Effects()) {
            // Guarded also keeps the count right: an exception that escaped would skip the
            // decrement below and leave the depth raised.
            Guarded([&] {
                InitParamater(*effect);
                effect->Execute(owner, {});
            });
        }
        --depth;
    }
}

} // namespace Tarnwick::Brennova::Skill
