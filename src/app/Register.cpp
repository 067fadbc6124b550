/*
 * Fills one registry with the engine's types and then those of each game folder, and returns it by
 * value; App takes the result as its default.
 */
#include "app/Register.h"

#include "battle/Register.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "meta/Register.h"
#include "tutorial/Register.h"
#include "units/Register.h"

namespace Tarnwick::Brennova {

Engine::Registry WholeGame() {
    Engine::Registry registry;
    Engine::Register(registry);
    RegisterCore(registry);
    RegisterUnits(registry);
    RegisterBattle(registry);
    RegisterMeta(registry);
    RegisterTutorial(registry);
    return registry;
}

} // namespace Tarnwick::Brennova
