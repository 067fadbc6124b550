#include "units/Register.h"

#include "units/combat/DefenseConfig.h"
#include "units/combat/Strategies.h"
#include "units/grid/GridRepository.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Registry& registry) {
    registry.Add<GridRepository, DefenseConfigSO>();
}

} // namespace Tarnwick::Brennova
