#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Placement.h"

namespace Engine {

/// Applies an object's `rect` entry. What the entry leaves out stays as it was.
void ReadRect(Placement& placement, const Node& node);

} // namespace Engine
