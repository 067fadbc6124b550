#pragma once

#include "engine/graphics/Sprite.h"
#include "units/skills/SkillBehaviour.h"

namespace Tarnwick::Brennova::Skill {

/// A passive ability of a unit type. Each unit runs a copy of its own.
class Skill final : public IPrototype<Skill> {
public:
    void Describe(Fields& fields);

    void Execute(TriggerType trigger, Ref<ICombatAgent> owner) { Behaviour.Execute(trigger, owner); }
    /// Without the description, which only the menus read.
    std::unique_ptr<Skill> Prototype() override;

    std::string Id;
    std::string Name;
    std::string Description;
    Sprite Icon;
    SkillBehaviour Behaviour;
};

/// The asset that defines a skill.
class SkillSO final : public Asset {
public:
    void Describe(Fields& fields) override { fields("Entity", Entity); }

    Skill Entity;
};

} // namespace Tarnwick::Brennova::Skill
