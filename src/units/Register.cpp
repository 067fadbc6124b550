#include "units/Register.h"

namespace Tarnwick::Brennova {

void RegisterUnits(Engine::Registry&) {}

} // namespace Tarnwick::Brennova
