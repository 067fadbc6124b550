#include "engine/Register.h"

namespace Engine {

void RegisterPlatform(Registry&) {}

} // namespace Engine
