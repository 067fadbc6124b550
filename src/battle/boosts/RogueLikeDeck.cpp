/*
 * Keeps one battle's boosts and deals weighted picks from them. The constructor turns each
 * configured item into a RogueLikeData with its own behaviour, GetOptions draws from those whose
 * requirements hold at that moment, and ExecuteSelectedOption applies a pick, records it and lets
 * LevelUp exchange it. Options are shared pointers compared by identity, so a pick must be a
 * pointer that came from the deck for LevelUp to remove it.
 */
#include "battle/boosts/RogueLikeDeck.h"

#include <algorithm>

namespace Tarnwick::Brennova {

namespace {

/// The roll includes both 0 and the total, so the lightest option has one chance more than its weight.
RogueLikeOption DrawOne(const std::vector<RogueLikeOption>& lightestFirst) {
    // Weights 1 and 3 give a roll from 0 to 4: 0 and 1 choose the first, 2 to 4 the second. The
    // list must not be empty.
    int total = 0;
    for (const RogueLikeOption& option : lightestFirst) {
        total += option->Weight;
    }
    int roll = Random::Range(0, total + 1);
    for (const RogueLikeOption& option : lightestFirst) {
        roll -= option->Weight;
        if (roll <= 0) {
            return option;
        }
    }
    return lightestFirst.back();
}

} // namespace

RogueLikeDeck::RogueLikeDeck(const RogueLikeConfigSO& config, StrategyConsistentData& consistentData)
    : _consistentData(&consistentData) {
    for (const RogueLikeDataSO* item : config.RogueLikeOptionList) {
        CreateAndAddRogueLikeData(*item);
    }
}

void RogueLikeDeck::CreateAndAddRogueLikeData(const RogueLikeDataSO& item) {
    RogueLikeData data{.Icon = item.Icon,
                       .Portrait = item.Portrait,
                       .Id = item.Id,
                       .Name = item.Name,
                       .Desc = item.Desc,
                       .Weight = item.Weight,
                       .DataBehavior = item.Init(*_consistentData),
                       .NextLevel = item.NextLevel,
                       .RemoveMaxLevel = item.RemoveMaxLevel};
    // A boost refused here also keeps its later levels out, as they are added when it is levelled
    // up.
    if (data.DataBehavior->CheckInitialRequirements()) {
        _rogueLikeList.push_back(std::make_shared<RogueLikeData>(std::move(data)));
    }
}

std::vector<RogueLikeOption> RogueLikeDeck::GetOptions(int optionCounter) const {
    std::vector<RogueLikeOption> remaining = _rogueLikeList;
    std::erase_if(remaining, [](const auto& option) { return !option->DataBehavior->CheckRequirements(); });
    // All or nothing: with two eligible boosts and three wanted, the result is empty.
    if (std::ssize(remaining) < optionCounter) {
        return {};
    }
    // DrawOne needs this order. Erasing a drawn option preserves it, so one sort serves all draws,
    // and among equal weights the earliest in the deck gets the extra chance.
    std::ranges::stable_sort(remaining, {}, &RogueLikeData::Weight);

    std::vector<RogueLikeOption> drawn;
    while (std::ssize(drawn) < optionCounter) {
        drawn.push_back(DrawOne(remaining));
        // Prevents the same option from being drawn twice. Since at least optionCounter were left
        // at the start, DrawOne never sees an empty list.
        std::erase(remaining, drawn.back());
    }
    return drawn;
}

void RogueLikeDeck::ExecuteSelectedOption(RogueLikeOption data) {
    data->DataBehavior->Execute();
    _selectedList.push_back(data);
    LevelUp(data);
}

// Taken by value, because a reference into _rogueLikeList could dangle once the list grows or
// shrinks.
void RogueLikeDeck::LevelUp(RogueLikeOption data) {
    if (data->NextLevel) {
        CreateAndAddRogueLikeData(*data->NextLevel);
    }
    // A last level without RemoveMaxLevel stays and can be picked again. One with a next level
    // goes even if that level was refused entry.
    if (data->NextLevel || data->RemoveMaxLevel) {
        std::erase(_rogueLikeList, data);
    }
}

} // namespace Tarnwick::Brennova
