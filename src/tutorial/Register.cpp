#include "tutorial/Register.h"

#include "tutorial/battle/FTUEManager.h"
#include "tutorial/spotlight/SpotlightOverlay.h"
#include "tutorial/steps/FtueOverlay.h"

namespace Tarnwick::Brennova {

void RegisterTutorial(Registry& registry) {
    registry.Add<FTUEManager, FTUEStepHandler, Step9Handler, Step13Handler>();
    registry.Add<SpotlightOptionsAsset, SpotlightOverlay, FtueOverlay>();
}

} // namespace Tarnwick::Brennova
