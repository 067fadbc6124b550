#pragma once

#include "core/util/FieldMarkers.h"
#include "units/skills/Requirement.h"
#include "units/skills/SkillParameter.h"

namespace Tarnwick::Brennova::Skill {

/// Something of which each unit needs a copy of its own.
template <class T> class IPrototype {
public:
    virtual ~IPrototype() = default;

    virtual std::unique_ptr<T> Prototype() = 0;
};

/// Something that a skill does on behalf of a unit.
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;

    virtual void Execute(Ref<ICombatAgent> sender, const Targets& targets) = 0;
};

/// Something that is handed a value before it runs.
class ISkillParamater {
public:
    virtual ~ISkillParamater() = default;

    virtual void InitParamater(const SkillParameter& parameter) = 0;
};

/// Base of all that a skill's effect list can hold.
class BaseSkillEffect : public Editable, public ISkillEffect, public IPrototype<ISkillEffect>, public ISkillParamater {
public:
    void Describe(Fields& fields) override { fields("Id", Id)("Dependency", Dependency); }

    /// A new effect with the same editable fields. Requirements, templates and targeting strategies are shared.
    std::unique_ptr<ISkillEffect> Prototype() override;
    void InitParamater(const SkillParameter& parameter) override { _parameter = parameter; }

    /// Names the effect's stat modifiers, its routines and its count of uses.
    std::string Id;
    /// The parameter that it is handed; empty for none.
    std::string Dependency;

protected:
    /// The parameter last handed in; null when it is of another kind.
    template <class T> const T* Received() const { return std::get_if<T>(&_parameter); }
    /// The parameter, when it is a unit.
    Ref<ICombatAgent> ReceivedUnit() const;
    /// On whom the hit landed, when the parameter is a guard result.
    Ref<ICombatAgent> HitUnit() const;

    SkillParameter _parameter;
};

/// What an effect shows on a unit that it affects.
struct SkillEffectIcon {
    void Describe(Fields& fields) { fields("Template", Template); }

    Engine::Template<> Template;
};

/// An effect with requirements and an icon.
class CoreSkillEffect : public BaseSkillEffect {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    void Execute(Ref<ICombatAgent> sender, const Targets& targets) final;

    /// Asks the requirements in order, up to the first that refuses.
    virtual bool Allow();
    virtual void ShowIcon(Ref<ICombatAgent> unit) const;

    std::vector<SkillEffectIcon> Icons;
    std::vector<SubclassPicker<Requirement>> Requirements;

protected:
    /// The effect itself, once its requirements have allowed it.
    virtual void Apply(Ref<ICombatAgent> owner) = 0;

    void CountUse() const;
};

template <std::derived_from<BaseSkillEffect> T> std::shared_ptr<T> CopyOf(T& effect) {
    return std::static_pointer_cast<T>(std::shared_ptr(effect.Prototype()));
}

void ShowFirstIcon(const std::vector<SkillEffectIcon>& icons, Ref<ICombatAgent> unit);

inline const std::string& UnitName(Ref<ICombatAgent> unit) {
    return unit->SceneObject()->Name();
}

/// For a Check: refuses the content unless the condition holds.
void Require(bool condition, std::string_view complaint);

template <class T> void RequireEntries(const std::vector<std::shared_ptr<T>>& list, std::string_view name) {
    Require(std::ranges::count(list, nullptr) == 0, fmt::format("{} has an empty entry", name));
}

} // namespace Tarnwick::Brennova::Skill
