#include "meta/Register.h"

#include "meta/roster/Register.h"
#include "meta/shell/Register.h"

namespace Tarnwick::Brennova {

void RegisterMeta(Engine::Registry& registry) {
    RegisterMenuShell(registry);
    RegisterRoster(registry);
}

} // namespace Tarnwick::Brennova
