#pragma once

#include <functional>

#include "campaign/Records.h"

namespace Tarnwick::Brennova::Campaign {

/// Plays each of the numbers below `count` in a process of its own, so many at a time. Throws when one fails.
std::vector<Playthrough> PlayInProcesses(int count, int atOnce, const std::function<Playthrough(int)>& play);

} // namespace Tarnwick::Brennova::Campaign
