#pragma once

#include <memory>
#include <variant>

#include "units/combat/ICombatAgent.h"

namespace Tarnwick::Brennova::Skill {

/// A value that a unit hands to its skills: the hit it is taking, the hit it has landed, a unit, or a place.
/// The hit being taken is shared with the defender, which reads back what its guard effects have made of it.
using SkillParameter = std::variant<std::monostate, std::shared_ptr<HitAttempt>, GuardResult, Ref<ICombatAgent>, Vec2>;

} // namespace Tarnwick::Brennova::Skill
