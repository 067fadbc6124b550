#include "engine/Register.h"

namespace Engine {

void RegisterPhysics(Registry&) {}

} // namespace Engine
