/*
 * Lets a list of effects act as a single effect. A nested group runs through Execute, behind its
 * requirements, and then Apply; for a group at the top, SkillBehaviour reads the trigger and runs
 * the effects itself.
 */
#include "units/skills/SkillEffectGroup.h"

namespace Tarnwick::Brennova::Skill {

void SkillEffectGroup::Describe(Fields& fields) {
    CoreSkillEffect::Describe(fields);
    fields("_trigger", _trigger)("_effects", _effects);
}

void SkillEffectGroup::Check() const {
    CoreSkillEffect::Check();
    RequireEntries(_effects, "_effects");
}

std::unique_ptr<ISkillEffect> SkillEffectGroup::Prototype() {
    auto copy = CoreSkillEffect::Prototype();
    // The base copy still points to the original's effects, so each is replaced by a copy. A
    // nested group comes through here again, which covers every level.
    for (auto& effect : static_cast<SkillEffectGroup&>(*copy)._effects) {
        effect = CopyOf(*effect);
    }
    return copy;
}

void SkillEffectGroup::Apply(Ref<ICombatAgent> owner) {
    for (const auto& effect : _effects) {
        effect->Execute(owner, {});
    }
}

} // namespace Tarnwick::Brennova::Skill
