#pragma once

#include <string>

namespace Engine {

/// A version 4 identifier such as "3f2b8c1e-9d4a-4b7e-a1c5-0e6f7d8c9b2a". It follows from the run's seed, but takes
/// nothing from the game's random source.
std::string NewUniqueId();

} // namespace Engine
