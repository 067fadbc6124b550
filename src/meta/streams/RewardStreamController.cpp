/*
 * Turns a chest or a list of reward kinds into icon streams and launches them through the
 * ItemStreamTweener. The kinds are looked up in the stream data, and each match gives its
 * template, count, timing and path. Chest rewards also start a routine that holds the overlay up
 * by watching the tweener's Container, so the icons themselves decide when the menu is free again.
 */
#include "meta/streams/RewardStreamController.h"

#include "core/runtime/CoroutineHelper.h"
#include "core/wallet/Wallet.h"

namespace Tarnwick::Brennova::Main::UI {

using Meta::Data::ChestDefinitionSO;

const OrderedMap<RewardItemType, ItemStreamData>& RewardStreamController::StreamDataMap() {
    return ChestDefinitionSO::PopulateMapFromPairList(streamData, streamDataMap);
}

void RewardStreamController::StreamRewards(const ChestDefinitionSO& chest) {
    const Streams streams = GetStreamDataFromChest(chest);
    CoverMenuDuring(streams);
    float delay = 0;
    for (const ItemStreamData* data : streams) {
        // Captures the pointer, not the data, so the entries behind StreamDataMap must stay in
        // place until the last delayed launch.
        const auto launch = [this, data] { Launch(*data); };
        CoroutineHelper::Instance()->InvokeDelayed(this, launch, delay);
        // The next stream starts as this one's last icon arrives. With a duration of 1, an
        // interval of 0.1 and 5 icons, that is 1 + 0.1 * 4 = 1.4 seconds later.
        delay += data->Duration() + data->Interval() * static_cast<float>(data->Count() - 1);
    }
}

void RewardStreamController::StreamRewards(const std::vector<RewardItemType>& rewardType) {
    for (const ItemStreamData* data : GetStreamData(rewardType)) {
        Launch(*data);
    }
}

void RewardStreamController::StreamRewardsAtOnce(const ChestDefinitionSO& chest) {
    const Streams streams = GetStreamDataFromChest(chest);
    CoverMenuDuring(streams);
    for (const ItemStreamData* data : streams) {
        Launch(*data);
    }
}

RewardStreamController::Streams RewardStreamController::GetStreamData(const std::vector<RewardItemType>& kinds) {
    Streams streams;
    for (const RewardItemType kind : kinds) {
        if (const ItemStreamData* data = StreamDataMap().Find(kind)) {
            streams.push_back(data);
        }
    }
    return streams;
}

// The order of the checks is the order in which StreamRewards plays the streams: experience, gold,
// character shards, commander shards.
RewardStreamController::Streams RewardStreamController::GetStreamDataFromChest(const ChestDefinitionSO& chest) {
    std::vector<RewardItemType> kinds;
    // The presence of the key decides, not the amount stored under it.
    if (chest.SoftCurrencyAmountMap().Contains("EXP")) {
        kinds.push_back(RewardItemType::Experience);
    }
    if (chest.SoftCurrencyAmountMap().Contains(Wallet::GoldId)) {
        kinds.push_back(RewardItemType::Gold);
    }
    if (!chest.CharacterShardAmountMap().empty()) {
        kinds.push_back(RewardItemType::CharacterShard);
    }
    if (!chest.CommanderShardAmountMap().empty()) {
        kinds.push_back(RewardItemType::CommanderShard);
    }
    return GetStreamData(kinds);
}

// Lists each curve's end before its control points, the order in which the tweener reads them. One
// curve gives 4 points and two give 7.
std::vector<Vec2> RewardStreamController::GetControlPointsFromStreamData(const ItemStreamData& data) {
    std::vector<Vec2> points{data.Origin()->Position()};
    for (const BezierCurveMember& curve : data.Path()) {
        for (const Ref<Object>& point : {curve.pointOnCurve, curve.controlPoint0, curve.controlPoint1}) {
            points.push_back(point->Position());
        }
    }
    return points;
}

// Reads the positions at launch, so a delayed stream follows its markers to wherever they are by
// then.
void RewardStreamController::Launch(const ItemStreamData& data) {
    streaming->CreateSequence(data.Template(), data.Count(), GetControlPointsFromStreamData(data), data.Duration(),
                              data.Interval());
}

void RewardStreamController::CoverMenuDuring(const Streams& streams) {
    // With no icon to wait for, the overlay would never lift.
    if (std::ranges::any_of(streams, [](const ItemStreamData* data) { return data->Count() > 0; })) {
        StartRoutine(KeepOverlayActiveUntilAllItemsAreDestroyed());
    }
}

Routine RewardStreamController::KeepOverlayActiveUntilAllItemsAreDestroyed() {
    overlay->SetActive(true);
    // The overlay routine is started before any launch, so the Container may still be empty.
    // Without this wait the next loop would end at once and lift the overlay before the first icon
    // appeared.
    while (streaming->Container->ChildCount() == 0) {
        co_await NextFrame();
    }
    while (streaming->Container->ChildCount() > 0) {
        co_await NextFrame();
    }
    overlay->SetActive(false);
}

void RewardStreamController::Describe(Fields& fields) {
    fields("streaming", streaming)("overlay", overlay)("streamData", streamData);
}

} // namespace Tarnwick::Brennova::Main::UI
