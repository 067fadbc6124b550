#pragma once

namespace Tarnwick::Brennova::Skill {

/// The moments of a fight to which a skill can react. content/reference/skills.md tells who raises each.
enum class TriggerType {
    Attack,
    Hit,
    HitCrit,
    Guard,
    TakeHit,
    TakeCritHit,
    Dodge,
    GetHealed,
    Heal,
    Kill,
    Death,
    Spawn,
    None,
    Move,
    CritGuard,
};

} // namespace Tarnwick::Brennova::Skill
