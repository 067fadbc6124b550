#include "meta/Register.h"

namespace Tarnwick::Brennova {

void RegisterMeta(Engine::Registry&) {}

} // namespace Tarnwick::Brennova
