#pragma once

#include <nlohmann/json.hpp>

namespace Tarnwick::Brennova {

/// Every active object, as the `look` command lists them. Rectangles count from the top left.
nlohmann::ordered_json Look();

} // namespace Tarnwick::Brennova
