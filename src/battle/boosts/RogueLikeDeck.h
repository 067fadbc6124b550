#pragma once

#include "battle/boosts/RogueLikeConfigSO.h"

namespace Tarnwick::Brennova {

/// One boost while it is in the deck.
struct RogueLikeData {
    Sprite Icon;
    Sprite Portrait;
    std::string Id;
    std::string Name;
    std::string Desc;
    int Weight = 0;
    int Level = 1;
    std::unique_ptr<IRogueLikeData> DataBehavior;
    RogueLikeDataSO* NextLevel = nullptr;
    bool RemoveMaxLevel = false;
    RogueLikeDataSO* UnlockOption = nullptr;
    int UnlockLevel = 0;
};

/// The deck, the list of picks and a card may all hold the same one.
using RogueLikeOption = std::shared_ptr<RogueLikeData>;

/// The boosts that can still be picked in one battle, and those that have been.
class RogueLikeDeck {
public:
    RogueLikeDeck(const RogueLikeConfigSO& config, StrategyConsistentData& consistentData);

    /// Puts the boost at the end of the deck, unless it has no use in this battle.
    void CreateAndAddRogueLikeData(const RogueLikeDataSO& item);
    /// That many different options, drawn by weight; none when too few are eligible.
    std::vector<RogueLikeOption> GetOptions(int optionCounter) const;
    void ExecuteSelectedOption(RogueLikeOption data);
    /// Replaces the option by its next level, if it has one.
    void LevelUp(RogueLikeOption data);

    const std::vector<RogueLikeOption>& SelectedList() const { return _selectedList; }

private:
    std::vector<RogueLikeOption> _rogueLikeList;
    std::vector<RogueLikeOption> _selectedList;
    StrategyConsistentData* _consistentData;
};

} // namespace Tarnwick::Brennova
