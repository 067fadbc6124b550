/*
 * Lists a skill's editable fields and copies a skill for one unit; the behaviour is copied in
 * depth, so units do not share effects.
 */
#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::Skill {

void Skill::Describe(Fields& fields) {
    fields("Id", Id)("Name", Name)("Description", Description)("Icon", Icon)("Behaviour", Behaviour);
}

std::unique_ptr<Skill> Skill::Prototype() {
    auto copy = std::make_unique<Skill>();
    copy->Id = Id;
    copy->Name = Name;
    copy->Icon = Icon;
    copy->Behaviour = Behaviour.Prototype();
    return copy;
}

} // namespace Tarnwick::Brennova::Skill
