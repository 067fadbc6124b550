#include "engine/Register.h"

namespace Engine {

void RegisterGraphics(Registry&) {}

} // namespace Engine
