#pragma once

#include <string>

#include "bench/TimedGame.h"

/// What the benchmark plays. Each gives the frames that count.
namespace Tarnwick::Brennova::Scenarios {

/// So many enemies walk over a field of 4 square units each, and as many objects look for the nearest in every frame.
std::vector<FrameCost> Crowd(int count);

/// A wave of the campaign.
struct WavePlace {
    std::string scene;
    /// The asset that lists the level's waves.
    std::string config;
    /// From 1.
    int number;
    std::size_t enemies;
    float hitPoints;
};

/// A wave is heavy by its enemies' number or by their hit points. This gives the heaviest by each.
std::vector<WavePlace> FindHeaviestWaves();
/// From the press on Start to the wave's end, on a full board and at top speed, with the bot casting spells.
std::vector<FrameCost> Battle(const WavePlace& wave, std::uint64_t seed);

/// Every tab, and all that the bot opens for a player who has every chest of the campaign to claim.
std::vector<FrameCost> Menu();

/// The first frame of the menu and of each level, each in a game that has shown only its title screen.
std::vector<FrameCost> Loads();

} // namespace Tarnwick::Brennova::Scenarios
