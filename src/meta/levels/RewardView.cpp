/*
 * Builds the chest buttons of one level and lets the player claim those already won. Bind discards
 * the old bar, then Create makes a hidden button per milestone, which Place positions a frame
 * later. A tap leads through Claim to the chest service, whose callbacks record the claim and
 * redraw that one button through Create. currentLevelId ties these steps to the level now shown.
 */
#include "meta/levels/RewardView.h"

#include "meta/chests/ChestOpeningManager.h"
#include "meta/levels/Milestones.h"

namespace Tarnwick::Brennova::Main::UI {

using Level::Data::RewardInfo;

void RewardView::Bind(const Level::Data::LevelInfo& levelInfo) {
    for (const auto& [waveId, item] : std::exchange(viewMap, {})) {
        item->GetObject()->Destroy();
    }
    currentLevelId = levelInfo.ID;

    std::vector<RewardInfo> milestones = levelInfo.Rewards;
    if (milestones.empty()) {
        return;
    }
    // After sorting, the highest wave is last and becomes lastWaveId, the full length of the bar.
    // The rotation then builds that chest first: waves 10, 5, 20 sort to 5, 10, 20 and are created
    // as 20, 5, 10.
    std::ranges::stable_sort(milestones, {}, &RewardInfo::WaveId);
    lastWaveId = milestones.back().WaveId;
    std::ranges::rotate(milestones, milestones.end() - 1);
    for (const RewardInfo& milestone : milestones) {
        Create(milestone);
    }
}

void RewardView::Create(const RewardInfo& milestone) {
    const int waveId = milestone.WaveId;
    Ref<RewardItemView>& item = viewMap[waveId];
    if (item) {
        item->GetObject()->Destroy();
    }
    const bool isClaimed = levelRepo->IsMilestoneRewardClaimed(currentLevelId, waveId);
    item = Instantiate(isClaimed ? claimedTemplate : unclaimedTemplate, holder);
    item->GetObject()->SetName(fmt::format("Reward_{}_{}", currentLevelId, waveId));
    item->Bind(milestone);
    item->Show(false);

    const bool isClaimable = IsClaimable(*levelRepo, currentLevelId, waveId);
    item->SetInteractable(isClaimable);
    if (isClaimable) {
        item->OnTap.Subscribe(this, [this, milestone] { Claim(milestone); });
    }
    // The lambda holds its own copy of the item, because the local name is a reference into
    // viewMap, whose entry may be replaced before the next frame.
    item->StartDelayed(NextFrame(), [this, item, waveId] {
        Place(*item, waveId);
        item->Show(true);
    });
}

void RewardView::Place(RewardItemView& item, int waveId) const {
    if (waveId == lastWaveId) {
        item.GetObject()->SetParent(lastItemContainer);
        item.SetAsLast();
    } else {
        item.GetObject()->SetAnchoredPosition(GetPosition(waveId, lastWaveId));
    }
}

// The wave's share of the bar sets x: wave 5 of 20 lies at 0.25 of the holder. The casts prevent
// integer division, and last must not be 0.
Vec2 RewardView::GetPosition(int current, int last) const {
    return {holder->LocalRect().At(Vec2(static_cast<float>(current) / static_cast<float>(last))).x, 0};
}

void RewardView::Claim(const RewardInfo& milestone) {
    if (levelRepo->IsMilestoneRewardClaimed(currentLevelId, milestone.WaveId)) {
        Log::Error("The chest is already claimed.");
        return;
    }
    // Recorded as it is paid, so that closing the game on the chest's screen cannot pay it again.
    const auto record = [this, milestone] { levelRepo->MarkMilestoneRewardClaimed(currentLevelId, milestone.WaveId); };
    // The milestone is copied, since Create destroys the button whose tap handler owns the one
    // passed in.
    const auto redraw = [this, milestone, levelId = currentLevelId] {
        // A page that was turning at the tap has brought another level's bar by now.
        if (levelId == currentLevelId) {
            Create(milestone);
        }
        RewardClaimed.Raise();
    };
    ChestOpeningManager::Instance()->ClaimChest(milestone.Chest, record, redraw, true);
}

void RewardView::Describe(Fields& fields) {
    fields("levelRepo", levelRepo)("holder", holder)("lastItemContainer", lastItemContainer);
    fields("template", unclaimedTemplate)("claimedTemplate", claimedTemplate);
}

} // namespace Tarnwick::Brennova::Main::UI
