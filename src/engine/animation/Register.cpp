#include "engine/Register.h"

namespace Engine {

void RegisterAnimation(Registry&) {}

} // namespace Engine
