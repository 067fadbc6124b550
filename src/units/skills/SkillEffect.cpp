/*
 * Holds what the skill effects have in common: copying, reading the parameter handed in, and the
 * gate of requirements. A core effect's Execute asks the requirements, tells them of the use and
 * then calls Apply, where the derived class does its work.
 */
#include "units/skills/SkillEffect.h"

#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova::Skill {

std::unique_ptr<ISkillEffect> BaseSkillEffect::Prototype() {
    // The class is taken from the object itself, so derived effects are copied as what they are.
    // Only fields listed in Describe carry over; others, such as the parameter or a BuffEffect's
    // list of buffed units, start fresh.
    std::unique_ptr<Editable> copy = Run::Current().Classes().Create(ClassName(typeid(*this)));
    Fields::Of(*copy).CopyFrom(Fields::Of(*this), {});
    return std::unique_ptr<ISkillEffect>(static_cast<BaseSkillEffect*>(copy.release()));
}

Ref<ICombatAgent> BaseSkillEffect::ReceivedUnit() const {
    const auto* unit = Received<Ref<ICombatAgent>>();
    return unit ? *unit : nullptr;
}

Ref<ICombatAgent> BaseSkillEffect::HitUnit() const {
    const auto* result = Received<GuardResult>();
    return result ? result->Target : nullptr;
}

void CoreSkillEffect::Describe(Fields& fields) {
    BaseSkillEffect::Describe(fields);
    fields("Icons", Icons)("Requirements", Requirements);
}

void CoreSkillEffect::Check() const {
    RequireEntries(Requirements, "Requirements");
}

void CoreSkillEffect::Execute(Ref<ICombatAgent> sender, const Targets& /*targets*/) {
    if (!Allow()) {
        return;
    }
    // Runs only once all have allowed, so a cool-down does not start when a chance listed after it
    // refuses.
    for (const auto& requirement : Requirements) {
        requirement->Execute();
    }
    Apply(sender);
}

bool CoreSkillEffect::Allow() {
    // An effect without requirements is allowed, as all_of holds for an empty list.
    return std::ranges::all_of(Requirements, &Requirement::IsAllow);
}

void CoreSkillEffect::ShowIcon(Ref<ICombatAgent> unit) const {
    ShowFirstIcon(Icons, unit);
}

void CoreSkillEffect::CountUse() const {
    AnalyticsEventManager::AddSkill(Id);
}

void ShowFirstIcon(const std::vector<SkillEffectIcon>& icons, Ref<ICombatAgent> unit) {
    if (const auto affectable = unit.As<IAffectable>(); affectable && !icons.empty()) {
        affectable->ShowEffect(icons.front().Template);
    }
}

void Require(bool condition, std::string_view complaint) {
    if (!condition) {
        throw std::invalid_argument(std::string(complaint));
    }
}

} // namespace Tarnwick::Brennova::Skill
