#pragma once

#include "core/Prelude.h"

/// The game speed (1 is normal, 0 stopped), with word of its changes.
namespace Tarnwick::Brennova::TimeScale {

float Scale();
/// Does nothing when that speed is already in force.
void SetScale(float scale);
Event<float>& ValueChanged();

} // namespace Tarnwick::Brennova::TimeScale
