#include "battle/Register.h"

#include "battle/hand/Register.h"

namespace Tarnwick::Brennova {

void RegisterBattle(Engine::Registry& registry) {
    RegisterHand(registry);
}

} // namespace Tarnwick::Brennova
