#pragma once

#include <string_view>
#include <vector>

namespace Tarnwick::Brennova {

/// The numbers that a text for the player states, in order. "1,5" is 1.5, and "%30" is 0.3.
std::vector<float> FiguresIn(std::string_view text);

} // namespace Tarnwick::Brennova
