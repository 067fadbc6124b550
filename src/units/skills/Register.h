/*
 * Declares the call that makes the skill classes known to a registry.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova::Skill {

void RegisterSkills(Engine::Registry& registry);

} // namespace Tarnwick::Brennova::Skill
