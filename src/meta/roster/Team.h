#pragma once

#include <limits>
#include <map>

#include "core/wallet/Wallet.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Main::UI {

/// The team slot of each fighter that has one, by id.
std::map<std::string, int> SlotsById(Character::Repo::CharacterRepo& repo);

/// The first `most` members in the saved order, sorted by slot. One without a slot comes first.
std::vector<CharacterStatus> TeamInSlotOrder(Character::Repo::CharacterRepo& repo,
                                             std::size_t most = std::numeric_limits<std::size_t>::max());

/// Whether a balance pays a price. An empty balance does not even pay a price of nothing.
inline bool Covers(float balance, float price) {
    return balance / price >= 1;
}

/// Whether a level can follow that one: the fighter has figures for it, and the price is not the list's last.
bool HasLevelAfter(Character::Repo::CharacterRepo& repo, const std::string& id, int level);

/// Whether a locked fighter's cards reach its unlock price, the first of its list.
bool CanUnlock(Character::Repo::CharacterRepo& repo, Wallet::Wallet& wallet, const std::string& id);

/// Whether there is a level after that one, and the wallet holds the Gold and the cards for it.
bool CanUpgrade(Character::Repo::CharacterRepo& repo, Wallet::Wallet& wallet, const std::string& id, int level);

} // namespace Tarnwick::Brennova::Main::UI
