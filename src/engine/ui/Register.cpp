#include "engine/Register.h"

namespace Engine {

void RegisterUi(Registry&) {}

} // namespace Engine
