/*
 * Adds the component types of the hand, the board and the hints to the registry that the caller
 * passes in.
 */
#include "battle/hand/Register.h"

#include "battle/hand/InputManager.h"
#include "battle/hints/PuzzleBlockHintManager.h"

namespace Tarnwick::Brennova {

void RegisterHand(Registry& registry) {
    registry.Add<PuzzleBlockController, PuzzleBlockControllerWS, BlockItemController, GridManager, InputManager>();
    registry.Add<PuzzleBlockManager, PuzzleBlockControllerUI, PuzzleBlockView, PuzzleBlockHintManager>();
}

} // namespace Tarnwick::Brennova
