#include "units/skills/Requirement.h"

namespace Tarnwick::Brennova::Skill {

void CoolDown::StartCooldown() {
    _allow = false;
    // Not tied to the scene: the definition outlives the battle, and would refuse for good in the next.
    StartDelayed(this, RealSeconds(Cooldown), [this] { _allow = true; });
}

} // namespace Tarnwick::Brennova::Skill
