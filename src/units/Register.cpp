#include "units/Register.h"

#include "units/attack/BasicAttacks.h"
#include "units/combat/DefenseConfig.h"
#include "units/data/CharacterModel.h"
#include "units/data/EnemyModel.h"
#include "units/feedback/CombatSoundManager.h"
#include "units/feedback/EffectController.h"
#include "units/grid/GridRepository.h"
#include "units/movement/Moving.h"
#include "units/skills/Register.h"
#include "units/wall/PlayerWall.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Registry& registry) {
    registry.Add<GridRepository, DefenseConfigSO>();
    registry.Add<CharacterDefinition, BlockLayout, EnemyDefinition>();
    registry.Add<BasicMeleeAttackSO, BasicRangedAttackSO, Projectile>();
    registry.Add<MovingInConstantVelocitySO, MovingInConstantVelocityWhenUnblockedSO, ColliderHelper>();
    registry.Add<Core::CombatSoundManager, EffectController>();
    registry.Add<Player::PlayerWall>();
    Skill::RegisterSkills(registry);
}

} // namespace Tarnwick::Brennova
