#pragma once

#include "units/skills/SkillEffect.h"
#include "units/skills/TriggerType.h"

namespace Tarnwick::Brennova::Skill {

/// Effects bound to one trigger. Inside another group's list it is itself an effect, behind its own requirements.
class SkillEffectGroup final : public CoreSkillEffect {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    std::unique_ptr<ISkillEffect> Prototype() override;

    enum TriggerType TriggerType() const { return _trigger; }
    const std::vector<SubclassPicker<BaseSkillEffect>>& Effects() const { return _effects; }

private:
    void Apply(Ref<ICombatAgent> owner) override;

    enum TriggerType _trigger = TriggerType::None;
    std::vector<SubclassPicker<BaseSkillEffect>> _effects;
};

} // namespace Tarnwick::Brennova::Skill
