#pragma once

#include <vector>

#include "battle/boosts/RogueLikeDataSO.h"

namespace Tarnwick::Brennova {

/// A list of boosts, in which an entry `{ForEach: [fighters], Chains: [stat boosts]}` stands for a copy of each chain
/// for each of those fighters.
struct RogueLikeOptions : std::vector<RogueLikeDataSO*> {
    void Read(const Node& node, const Reader& reader);
};

/// The boosts with which every battle's deck starts, and how many of them a pick offers.
class RogueLikeConfigSO final : public Asset {
public:
    int RandomOptionCount = 0;
    RogueLikeOptions RogueLikeOptionList;

    void Describe(Fields& fields) override;
    void Check() const override;
};

} // namespace Tarnwick::Brennova
