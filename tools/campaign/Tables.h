#pragma once

#include "campaign/Records.h"

// The report's tables, printed as Markdown. Each is handed one playthrough for each seed.
namespace Tarnwick::Brennova::Campaign {

using Seeds = std::span<const Playthrough>;

void PrintLevels(Seeds seeds);
/// Of first attempts.
void PrintWaves(Seeds seeds);
void PrintAttempts(Seeds seeds, int firstSeed);
/// How many seeds finished, the longest wave, and the errors.
void PrintSummary(Seeds seeds, int firstSeed);

/// One row for each lineup that was tried on a single level.
void PrintLineupHeader();
void PrintLineup(const std::string& name, Seeds seeds);

} // namespace Tarnwick::Brennova::Campaign
