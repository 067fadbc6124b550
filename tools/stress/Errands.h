#pragma once

#include "playtest/bot/Bot.h"

/// What the checks have the bot do. An errand throws when it does not get there.
namespace Tarnwick::Brennova::Stress {

/// Plays a new player's game until the menu opens for that tutorial, the first or the second.
void ReachMenuTutorial(Driver& driver, int number);
/// Whether an errand waits for every tutorial to be finished, or only for those that the game holds the player in.
/// A tutorial whose flag was lost comes again only when it is due, which may be never.
enum class Tutorials { Finished, AsDue };

/// Plays on from any state, through what is left of the tutorials, until the menu shows its levels.
void ReachLevelSelect(Driver& driver, Tutorials tutorials = Tutorials::Finished);
/// From the level select, turns the pages to that level (the first is 0) and enters it.
void EnterLevel(Driver& driver, int index, Tutorials tutorials = Tutorials::Finished);
bool IsBattleOver();
/// Plays the battle until its result shows; true for a win.
bool FightToTheEnd(Driver& driver, PlayStyle style);
/// The proof that a game can go on: from any state, finishes the tutorials and wins the first level.
void FinishTutorialsAndWin(Driver& driver, Tutorials tutorials = Tutorials::Finished);

} // namespace Tarnwick::Brennova::Stress
