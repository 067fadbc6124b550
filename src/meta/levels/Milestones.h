#pragma once

#include <algorithm>

#include "core/level/LevelRepoSO.h"

namespace Tarnwick::Brennova::Main::UI {

/// Whether the milestone's wave has been won and its chest is still unclaimed.
inline bool IsClaimable(Level::Data::LevelRepoSO& levels, const std::string& levelId, int waveId) {
    return waveId <= levels.GetLevelProgress(levelId).WaveId && !levels.IsMilestoneRewardClaimed(levelId, waveId);
}

inline bool HasClaimableMilestone(Level::Data::LevelRepoSO& levels, const Level::Data::LevelInfo& level) {
    return std::ranges::any_of(level.Rewards,
                               [&](const auto& reward) { return IsClaimable(levels, level.ID, reward.WaveId); });
}

} // namespace Tarnwick::Brennova::Main::UI
