#pragma once

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/Engine.h"

/// Game code uses the engine's names without qualification.
namespace Tarnwick::Brennova {
using namespace Engine;
}
