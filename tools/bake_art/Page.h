#pragma once

#include "Picture.h"

namespace BakeArt {

/// Gives each picture its place, and returns the rows of the page. Throws when they do not fit.
std::vector<Engine::Texel> PackPage(std::vector<Picture>& pictures);

} // namespace BakeArt
