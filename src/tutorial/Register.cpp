/*
 * Adds the tutorial's component types to the registry: the battle tutorial with its step handlers,
 * the spotlight and overlay types, and the menu tutorial with its rewards overlay.
 */
#include "tutorial/Register.h"

#include "tutorial/battle/FTUEManager.h"
#include "tutorial/menu/FTUEManagerBase.h"
#include "tutorial/menu/NFTUEManager.h"
#include "tutorial/menu/NFTUEPart2.h"
#include "tutorial/menu/RewardsOverlay.h"
#include "tutorial/spotlight/SpotlightOverlay.h"
#include "tutorial/steps/FtueOverlay.h"

namespace Tarnwick::Brennova {

void RegisterTutorial(Registry& registry) {
    registry.Add<FTUEManager, FTUEStepHandler, Step9Handler, Step13Handler>();
    registry.Add<SpotlightOptionsAsset, SpotlightOverlay, FtueOverlay>();
    registry.Add<NFTUEManager, FTUEManagerBase, NFTUEPart2, RewardsOverlay>();
}

} // namespace Tarnwick::Brennova
