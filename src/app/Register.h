#pragma once

#include "engine/scene/Registry.h"

namespace Tarnwick::Brennova {

/// The engine and every folder of the game.
Engine::Registry WholeGame();

} // namespace Tarnwick::Brennova
