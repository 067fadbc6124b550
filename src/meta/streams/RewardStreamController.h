#pragma once

#include <optional>
#include <vector>

#include "core/chest/ChestDefinitionSO.h"
#include "meta/streams/ItemStreamData.h"
#include "meta/streams/ItemStreamTweener.h"

namespace Tarnwick::Brennova::Main::UI {

/// Flies icons of rewards that are already paid to where the menu counts them. A kind without stream data is skipped.
class RewardStreamController final : public Component {
public:
    const OrderedMap<RewardItemType, ItemStreamData>& StreamDataMap();

    /// The chest's streams one after another, over the overlay.
    void StreamRewards(const Meta::Data::ChestDefinitionSO& chest);
    /// All at once, without the overlay.
    void StreamRewards(const std::vector<RewardItemType>& rewardType);
    /// The chest's streams all at once, over the overlay.
    void StreamRewardsAtOnce(const Meta::Data::ChestDefinitionSO& chest);

    void Describe(Fields& fields) override;

private:
    using Streams = std::vector<const ItemStreamData*>;

    static std::vector<Vec2> GetControlPointsFromStreamData(const ItemStreamData& data);

    Streams GetStreamData(const std::vector<RewardItemType>& kinds);
    Streams GetStreamDataFromChest(const Meta::Data::ChestDefinitionSO& chest);
    void Launch(const ItemStreamData& data);
    void CoverMenuDuring(const Streams& streams);
    Routine KeepOverlayActiveUntilAllItemsAreDestroyed();

    Ref<ItemStreamTweener> streaming;
    Ref<Object> overlay;
    PairList<RewardItemType, ItemStreamData> streamData;
    std::optional<OrderedMap<RewardItemType, ItemStreamData>> streamDataMap;
};

} // namespace Tarnwick::Brennova::Main::UI
