#include "tutorial/Register.h"

#include "tutorial/spotlight/SpotlightOverlay.h"
#include "tutorial/steps/FtueOverlay.h"

namespace Tarnwick::Brennova {

void RegisterTutorial(Registry& registry) {
    registry.Add<SpotlightOptionsAsset, SpotlightOverlay, FtueOverlay>();
}

} // namespace Tarnwick::Brennova
