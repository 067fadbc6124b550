#pragma once

#include <optional>

#include "campaign/Recorder.h"
#include "playtest/bot/Strategy.h"

// The ways in which one seed is played. Each is handed a recorder whose run has begun, without a scene.
namespace Tarnwick::Brennova::Campaign {

/// Those who go to a single battle, in place of a new player's.
struct Lineup {
    std::vector<std::string> fighters;
    int fighterLevel = 1;
    std::string commander;
    int commanderLevel = 1;
};

/// From the title screen, by touches alone, until the last level is won or one has been lost that many times.
void PlayCampaign(Recorder& recorder, PlayStyle style, int mostAttempts);

/// One attempt at a level, counted from 1, without the menu or a tutorial.
void PlayBattle(Recorder& recorder, PlayStyle style, int level, const Lineup& lineup);

/// Looks for a stall: every wave of the level meets another board, of fighters and rocks drawn by lot, with the worst
/// trap on half of the seeds, no spells, and a wall that never falls.
void PlayOddBoards(Recorder& recorder, int level);

} // namespace Tarnwick::Brennova::Campaign
