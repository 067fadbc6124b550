/*
 * Passes one validity or one portrait to the tiles of the dragged block. Each tile switches
 * between its two backgrounds, of which one is active at a time.
 */
#include "battle/blocks/PuzzleBlockControllerWS.h"

namespace Tarnwick::Brennova {

void BlockItemController::SetBlock(bool isValid) {
    _validBlock->SetActive(isValid);
    _invalidBlock->SetActive(!isValid);
}

void BlockItemController::Describe(Fields& fields) {
    fields("validBlock", _validBlock)("invalidBlock", _invalidBlock)("characterIcon", _characterIcon);
}

void PuzzleBlockControllerWS::ChangeValidBlock(bool isValid) {
    for (const auto& item : Items()) {
        item->SetBlock(isValid);
    }
}

void PuzzleBlockControllerWS::UpdateCharacterImage(Sprite sprite) {
    for (const auto& item : Items()) {
        item->SetImage(sprite);
    }
}

// Gathered anew for each call, so it follows the current shape; after a reset it is empty and the
// callers do nothing. Tiles without the component are left out.
std::vector<Ref<BlockItemController>> PuzzleBlockControllerWS::Items() const {
    std::vector<Ref<BlockItemController>> items;
    for (const Ref<Object>& tile : _puzzleBlockController->GetGetTransformList()) {
        if (const auto item = tile->Get<BlockItemController>()) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace Tarnwick::Brennova
