#include "meta/Register.h"

#include "meta/shell/Register.h"

namespace Tarnwick::Brennova {

void RegisterMeta(Engine::Registry& registry) {
    RegisterMenuShell(registry);
}

} // namespace Tarnwick::Brennova
