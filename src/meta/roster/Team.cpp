/*
 * Answers questions about the team and about prices for the roster screens, the team row and the
 * notification badges. It keeps no state: each function reads the repository or the wallet it is
 * handed, so an answer holds only until those change.
 */
#include "meta/roster/Team.h"

#include <algorithm>

namespace Tarnwick::Brennova::Main::UI {

std::map<std::string, int> SlotsById(Character::Repo::CharacterRepo& repo) {
    std::map<std::string, int> slots;
    for (const CharacterSlotIndex& slot : repo.GetSlotIndices()) {
        // For an id that occurs twice, emplace keeps the first slot.
        slots.emplace(slot.Id, slot.Index);
    }
    return slots;
}

std::vector<CharacterStatus> TeamInSlotOrder(Character::Repo::CharacterRepo& repo, std::size_t most) {
    std::vector<CharacterStatus> team;
    std::ranges::copy_if(repo.GetCharacterStatuses(), std::back_inserter(team), &CharacterStatus::IsSelected);
    // Cuts before sorting, so the limit follows the saved order. With a limit of 2 and A, B, C
    // saved in slots 3, 0, 1, the result is B, A.
    team.resize(std::min(team.size(), most));

    const auto slots = SlotsById(repo);
    std::ranges::stable_sort(
        team, {}, [&](const CharacterStatus& member) { return slots.contains(member.Id) ? slots.at(member.Id) : -1; });
    return team;
}

bool HasLevelAfter(Character::Repo::CharacterRepo& repo, const std::string& id, int level) {
    // The last price never leads to a level: with 5 prices, level 3 passes as 4 < 5, but level 4
    // does not.
    return level + 1 < std::ssize(repo.GetCharacterUpgradeCost(id).UpgradeCosts) &&
           repo.GetCharacterDefinition(id).GetLevelDefinition(level + 1);
}

bool CanUnlock(Character::Repo::CharacterRepo& repo, Wallet::Wallet& wallet, const std::string& id) {
    return wallet.GetCurrency(id).Value() >= repo.GetCharacterUpgradeCost(id).CostAt(0).CardCost;
}

bool CanUpgrade(Character::Repo::CharacterRepo& repo, Wallet::Wallet& wallet, const std::string& id, int level) {
    const UpgradeCost& price = repo.GetCharacterUpgradeCost(id).CostAt(level);
    return HasLevelAfter(repo, id, level) && Covers(wallet.GetCurrency(Wallet::GoldId).Value(), price.GoldCost) &&
           Covers(wallet.GetCurrency(id).Value(), price.CardCost);
}

} // namespace Tarnwick::Brennova::Main::UI
