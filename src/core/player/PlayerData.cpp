/*
 * Stores the player's level and works out which reached level still has a chest to claim.
 */
#include "core/player/PlayerData.h"

namespace Tarnwick::Brennova::Player {

void ProgressionInfo::SetLevel(int level) {
    _level = level;
    // Raised after the level is stored, so a handler that reads Level() gets the new one.
    LevelChanged.Raise(level);
}

int PlayerData::LowestUnclaimedLevel() const {
    // Counting starts at 2, so a player at level 1 gets 0. At level 4 with 2 and 4 claimed, the
    // result is 3.
    for (int level = 2; level <= ProgressionInfo.Level(); ++level) {
        if (std::ranges::find(ClaimedRewardLevels, level) == ClaimedRewardLevels.end()) {
            return level;
        }
    }
    return 0;
}

void PlayerData::Describe(Fields& fields) {
    fields("ProgressionInfo", ProgressionInfo)("ClaimedRewardLevels", ClaimedRewardLevels);
}

void PlayerData::Persist(SaveValue& members) {
    members("ProgressionInfo", ProgressionInfo)("ClaimedRewardLevels", ClaimedRewardLevels);
}

} // namespace Tarnwick::Brennova::Player
