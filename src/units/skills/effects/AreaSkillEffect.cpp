/*
 * Runs a targeting strategy round a unit and passes what it finds to the effect's OnReport, which
 * in AreaEffect executes a nested effect on each unit. Because copies of an effect share the
 * strategy, Search sets its user and stat record anew before each start.
 */
#include "units/skills/effects/AreaSkillEffect.h"

namespace Tarnwick::Brennova::Skill {

void AreaSearch::Search(Ref<ICombatAgent> owner, Ref<ICombatAgent> center) {
    Target->SetUser(center->SceneObject()).SetStat(&owner->GetStat());
    Target->StartTargeting([self = Ref<AreaSearch>(this), owner](const Targets& units) {
        if (self && owner) {
            self->OnReport(owner, units);
        }
    });
}

void AreaSkillEffect::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("Target", Target);
}

void AreaSkillEffect::Check() const {
    CoreSkillEffect::Check();
    Require(Target != nullptr, "Target is needed");
}

void AreaEffect::Describe(Fields& fields) {
    BaseSkillEffect::Describe(fields);
    fields("Target", Target)("Effect", Effect);
}

std::unique_ptr<ISkillEffect> AreaEffect::Prototype() {
    auto copy = BaseSkillEffect::Prototype();
    // Gives each copy a nested effect of its own, because OnReport writes a parameter into it.
    static_cast<AreaEffect&>(*copy).Effect = CopyOf(*Effect);
    return copy;
}

void AreaEffect::OnReport(Ref<ICombatAgent> /*owner*/, const Targets& units) {
    for (const Ref<ICombatAgent>& unit : units) {
        Effect->InitParamater(_parameter);
        Effect->Execute(unit, {});
    }
}

} // namespace Tarnwick::Brennova::Skill
