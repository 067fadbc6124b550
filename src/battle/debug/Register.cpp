/*
 * Adds the two vs components, the test bench and the touch follower to the given registry in one
 * call.
 */
#include "battle/debug/Register.h"

#include "battle/debug/GameplayTest.h"
#include "battle/debug/TestCellObject.h"
#include "battle/debug/VsInputManager.h"

namespace Tarnwick::Brennova {

void RegisterSandboxes(Registry& registry) {
    registry.Add<vsRepoManager, vsInputManager, GameplayTest, TestCellObject>();
}

} // namespace Tarnwick::Brennova
