#pragma once

#include "battle/waves/LevelConfigSO.h"
#include "core/commander/CommanderRepo.h"
#include "core/level/LevelRepoSO.h"
#include "core/runtime/StrategyConsistentData.h"
#include "engine/content/Content.h"
#include "units/repo/CharacterRepo.h"
#include "units/wall/Health.h"

// What the present run holds.
namespace Tarnwick::Brennova::Campaign {

inline Character::Repo::CharacterRepo& Fighters() {
    return LoadAsset<Character::Repo::CharacterRepo>("units/characters");
}

inline Commander::Data::CommanderRepo& Commanders() {
    return LoadAsset<Commander::Data::CommanderRepo>("commanders/repo");
}

inline Level::Data::LevelRepoSO& Levels() {
    return LoadAsset<Level::Data::LevelRepoSO>("levels/repo");
}

inline const Stage::CombatList& WavesOf(const Level::Data::LevelInfo& level) {
    return Levels().GetInfoDefinition(level.ID)->Config.Get()->Combats;
}

/// Only during a battle.
inline Player::Health& Wall() {
    return *LoadAsset<StrategyConsistentData>("blackboards/roguelike").GetObjectByKey<Player::Health>("WallHealth");
}

} // namespace Tarnwick::Brennova::Campaign
