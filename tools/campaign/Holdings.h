/*
 * Gives short access to the waves in a level's configuration and to the wall's health in the
 * running battle, on top of what the playtest holdings offer.
 */
#pragma once

#include "battle/waves/LevelConfigSO.h"
#include "core/runtime/StrategyConsistentData.h"
#include "playtest/Holdings.h"
#include "units/wall/Health.h"

// What the present run holds.
namespace Tarnwick::Brennova::Campaign {

using namespace Holdings;

inline const Stage::CombatList& WavesOf(const Level::Data::LevelInfo& level) {
    return Levels().GetInfoDefinition(level.ID)->Config.Get()->Combats;
}

/// Only during a battle.
inline Player::Health& Wall() {
    return *LoadAsset<StrategyConsistentData>("blackboards/roguelike").GetObjectByKey<Player::Health>("WallHealth");
}

} // namespace Tarnwick::Brennova::Campaign
