/*
 * Hands one registry to four registration functions in turn, so a single call covers the whole
 * menu; a new menu module needs its own call added here.
 */
#include "meta/Register.h"

#include "meta/chests/Register.h"
#include "meta/commanders/Register.h"
#include "meta/roster/Register.h"
#include "meta/shell/Register.h"

namespace Tarnwick::Brennova {

void RegisterMeta(Engine::Registry& registry) {
    RegisterMenuShell(registry);
    RegisterRoster(registry);
    RegisterChests(registry);
    RegisterCommanderTab(registry);
}

} // namespace Tarnwick::Brennova
