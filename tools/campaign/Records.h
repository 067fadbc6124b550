#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Brennova::Campaign {

/// One wave as it was fought. It owns no memory, so that it can be handed from one process to another.
struct WaveRecord {
    /// All three count from 1.
    int level = 0;
    int attempt = 0;
    int wave = 0;
    bool isWon = false;
    bool winsLevel = false;
    /// Of game time.
    float seconds = 0;
    /// The real time since the record before, menus and placing included.
    float minutes = 0;
    /// Shares of the wall's whole hit points; what is left is taken before the wall mends.
    float wallLost = 0;
    float wallLeft = 0;
    int fighters = 0;
    int fallen = 0;
    /// The mean over the team.
    float teamLevel = 0;
    int commanderLevel = 0;
    /// Of fighters and commanders together.
    int locked = 0;
    int levelsOwned = 0;
    /// Logged since the record before.
    int errors = 0;
    std::array<char, 160> team{};
};

/// The waves that one seed has fought, in order.
using Playthrough = std::vector<WaveRecord>;
/// The waves of one battle.
using Attempt = std::span<const WaveRecord>;

std::vector<Attempt> AttemptsAt(const Playthrough& played, int level);

} // namespace Tarnwick::Brennova::Campaign
