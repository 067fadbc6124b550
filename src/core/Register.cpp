#include "core/Register.h"

namespace Tarnwick::Brennova {

void RegisterCore(Engine::Registry&) {}

} // namespace Tarnwick::Brennova
