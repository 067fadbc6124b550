#include "battle/Register.h"

namespace Tarnwick::Brennova {

void RegisterBattle(Engine::Registry&) {}

} // namespace Tarnwick::Brennova
