#pragma once

#include <filesystem>

#include "campaign/Plays.h"

namespace Tarnwick::Brennova::Campaign {

/// The report's command line, which README.md explains.
struct Options {
    enum class Mode { Campaign, Battles, Swaps, Stalls };

    /// Throws at what it cannot use.
    explicit Options(std::span<char*> arguments);

    Mode mode = Mode::Campaign;
    PlayStyle style = PlayStyle::Sensible;
    int seeds = 20;
    int firstSeed = 1;
    int jobs = 4;
    int mostAttempts = 10;
    std::optional<int> level;
    /// What is left out is as a new player has it; the levels are those with which the level is usually met.
    std::vector<std::string> team;
    std::optional<int> teamLevel;
    std::optional<std::string> commander;
    std::optional<int> commanderLevel;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> saves;
    bool printsWaves = false;
    bool printsAttempts = false;

private:
    bool Take(std::string_view flag, std::string_view value);
};

} // namespace Tarnwick::Brennova::Campaign
