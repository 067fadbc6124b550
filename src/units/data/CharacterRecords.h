#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/SaveValue.h"
#include "units/Prelude.h"

namespace Tarnwick::Brennova::Character::Data {

/// What is saved of one type of fighter.
struct CharacterStatus {
    std::string Id;
    int Level = 0;
    bool IsUnlocked = false;
    /// In the player's team.
    bool IsSelected = false;
    bool IsAvailable = false;
    bool IsNew = false;

    void Describe(Fields& fields) { List(fields); }
    void Persist(SaveValue& members) { List(members); }

private:
    void List(auto& members) {
        members("Id", Id)("Level", Level)("IsUnlocked", IsUnlocked)("IsSelected", IsSelected);
        members("IsAvailable", IsAvailable)("IsNew", IsNew);
    }
};

/// Which fighter the menus show in a slot of the team.
struct CharacterSlotIndex {
    std::string Id;
    int Index = 0;

    void Persist(SaveValue& members) { members("Id", Id)("Index", Index); }
};

/// The price of one step: gold, and cards of the fighter itself.
struct UpgradeCost {
    float GoldCost = 0;
    float CardCost = 0;

    void Describe(Fields& fields) { fields("GoldCost", GoldCost)("CardCost", CardCost); }
};

/// The prices of one fighter. Entry 0 unlocks it, entry L takes it from level L to the next, and the last is never
/// paid.
struct CharacterUpgrade {
    std::string Id;
    std::vector<UpgradeCost> UpgradeCosts;

    /// The entry for a saved level, or the nearest when the list does not reach that far.
    const UpgradeCost& CostAt(int level) const {
        return UpgradeCosts.at(std::max(std::min(level, static_cast<int>(UpgradeCosts.size()) - 1), 0));
    }

    void Describe(Fields& fields) { fields("Id", Id)("UpgradeCosts", UpgradeCosts); }
};

} // namespace Tarnwick::Brennova::Character::Data
