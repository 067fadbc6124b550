#include "tutorial/Register.h"

namespace Tarnwick::Brennova {

void RegisterTutorial(Engine::Registry&) {}

} // namespace Tarnwick::Brennova
