#include "units/Register.h"

#include "units/combat/DefenseConfig.h"
#include "units/combat/Strategies.h"
#include "units/grid/GridRepository.h"
#include "units/skills/Register.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Registry& registry) {
    registry.Add<GridRepository, DefenseConfigSO>();
    Skill::RegisterSkills(registry);
}

} // namespace Tarnwick::Brennova
