/*
 * Enters the types of the battle's units into the registry it is given: grid, definitions,
 * behaviours, attacks, movement, feedback and wall. Targeting and skills add their own types
 * through the two calls at the end, to the same registry.
 */
#include "units/Register.h"

#include "units/attack/BasicAttacks.h"
#include "units/combat/DefenseConfig.h"
#include "units/data/CharacterModel.h"
#include "units/data/EnemyModel.h"
#include "units/feedback/ActorHPBar.h"
#include "units/feedback/CombatSoundManager.h"
#include "units/feedback/EffectController.h"
#include "units/feedback/HealEffect.h"
#include "units/feedback/ParticlePlayer.h"
#include "units/grid/GridRepository.h"
#include "units/movement/Moving.h"
#include "units/repo/CharacterRepo.h"
#include "units/repo/EnemyRepo.h"
#include "units/skills/Register.h"
#include "units/targeting/Register.h"
#include "units/wall/PlayerWallVisualController.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Registry& registry) {
    // DefenseConfig itself is not listed, since it is only a field of the DefenseConfigSO asset.
    registry.Add<GridRepository, DefenseConfigSO>();
    registry.Add<CharacterDefinition, BlockLayout, EnemyDefinition>();
    registry.Add<Character::Repo::CharacterRepo, Enemy::Repo::EnemyRepo>();
    registry.Add<Character::CharacterBehaviour, Enemy::EnemyBehaviour>();
    // The two attack assets build their strategies in GetStrategy, so the strategy classes are not
    // registered. Projectile is here as a component.
    registry.Add<BasicMeleeAttackSO, BasicRangedAttackSO, Projectile>();
    registry.Add<MovingInConstantVelocitySO, MovingInConstantVelocityWhenUnblockedSO, ColliderHelper>();
    registry.Add<Core::CombatSoundManager, EffectController, SkeletonAnimController, Core::UI::ActorHPBar>();
    registry.Add<Core::HealEffect, ParticlePlayer>();
    registry.Add<Player::PlayerWall, Player::PlayerWallVisualController>();
    RegisterTargeting(registry);
    Skill::RegisterSkills(registry);
}

} // namespace Tarnwick::Brennova
