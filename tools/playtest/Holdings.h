/*
 * Hands out the stores of the player's fighters, commanders, levels, progress and wallet, each
 * fetched from the content system under a fixed asset path. Nothing is kept here: a call asks for
 * its asset anew and returns a reference that is open to changes, not a copy.
 */
#pragma once

#include "core/commander/CommanderRepo.h"
#include "core/level/LevelRepoSO.h"
#include "core/player/PlayerRepositorySO.h"
#include "engine/content/Content.h"
#include "units/repo/CharacterRepo.h"

/// What the player of the present run owns and has reached.
namespace Tarnwick::Brennova::Holdings {

inline Character::Repo::CharacterRepo& Fighters() {
    return LoadAsset<Character::Repo::CharacterRepo>("units/characters");
}

inline Commander::Data::CommanderRepo& Commanders() {
    return LoadAsset<Commander::Data::CommanderRepo>("commanders/repo");
}

inline Level::Data::LevelRepoSO& Levels() {
    return LoadAsset<Level::Data::LevelRepoSO>("levels/repo");
}

inline Player::PlayerRepositorySO& Progression() {
    return LoadAsset<Player::PlayerRepositorySO>("player/progression");
}

inline Main::Wallet::WalletRepositorySO& WalletRepo() {
    return LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet");
}

} // namespace Tarnwick::Brennova::Holdings
