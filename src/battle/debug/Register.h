/*
 * Lets a caller register the sandbox components without including their headers.
 */
#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

void RegisterSandboxes(Registry& registry);

} // namespace Tarnwick::Brennova
