#pragma once

#include <map>
#include <string>

/// The saved progress of the present run, in forms that can be compared.
namespace Tarnwick::Brennova::Stress {

using Figures = std::map<std::string, double>;

/// All that may only rise: waves won, chests claimed, levels, unlocks and tutorials finished.
Figures Achievements();

/// Throws at any figure of the earlier achievements that is lower now, or gone.
void CheckNothingLost(const Figures& before, const Figures& after);

/// For each kind of card and shard and for experience: what is held and was spent, less what the claimed chests gave.
/// Play never changes it, unless something is paid twice, bought for nothing, or paid for and not received.
Figures Ledger();

/// Throws at a balance below zero, a ledger that has changed, or a team that does not match its slots.
void CheckAccounts(const Figures& openingLedger);

bool AreTutorialsFinished();

/// Saves a player who is past the tutorials and has won that many levels, but has opened no chest.
void SaveVeteran(int levelsWon);

} // namespace Tarnwick::Brennova::Stress
