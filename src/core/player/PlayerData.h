#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/save/SaveValue.h"

namespace Tarnwick::Brennova::Player {

/// The player's level.
class ProgressionInfo : public Tracked {
public:
    /// Raised each time the level is set, changed or not.
    Event<int> LevelChanged;

    int Level() const { return _level; }
    void SetLevel(int level);

    void Describe(Fields& fields) { fields("Level", _level); }
    void Persist(SaveValue& members) { members("Level", _level); }

private:
    int _level = 1;
};

/// What the player file holds.
struct PlayerData {
    Player::ProgressionInfo ProgressionInfo;
    /// The levels whose chest has been claimed, in the order of claiming.
    std::vector<int> ClaimedRewardLevels;

    /// The lowest level reached whose chest has not been claimed, or 0.
    int LowestUnclaimedLevel() const;
    bool AllRewardsAreClaimed() const { return LowestUnclaimedLevel() == 0; }

    void Describe(Fields& fields);
    void Persist(SaveValue& members);
};

} // namespace Tarnwick::Brennova::Player
