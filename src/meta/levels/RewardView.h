#pragma once

#include <map>
#include <string>

#include "core/level/LevelRepoSO.h"
#include "meta/levels/RewardItemView.h"

namespace Tarnwick::Brennova::Main::UI {

/// The milestone bar: a chest for each of a level's milestones, placed by its wave.
class RewardView final : public Core::UI::ViewBase {
public:
    /// Raised when the screen of a claimed chest has closed.
    Event<> RewardClaimed;

    /// The buttons appear on the next frame.
    void Bind(const Level::Data::LevelInfo& levelInfo);
    /// Where a wave lies in the holder.
    Vec2 GetPosition(int current, int last) const;

    void Describe(Fields& fields) override;

private:
    /// Replaces the milestone's button, if it has one.
    void Create(const Level::Data::RewardInfo& milestone);
    void Place(RewardItemView& item, int waveId) const;
    void Claim(const Level::Data::RewardInfo& milestone);

    Level::Data::LevelRepoSO* levelRepo = nullptr;
    Ref<Object> holder;
    Ref<Object> lastItemContainer;
    Template<RewardItemView> unclaimedTemplate;
    Template<RewardItemView> claimedTemplate;
    std::map<int, Ref<RewardItemView>> viewMap;
    std::string currentLevelId;
    int lastWaveId = 0;
};

} // namespace Tarnwick::Brennova::Main::UI
