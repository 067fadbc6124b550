#pragma once

#include "core/view/PortraitBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// The face of a card in the hand. While it is too dear, each picture `x` on it shows as `x_grey`, if there is one.
class PuzzleBlockView final : public Component {
public:
    void UpdatePuzzleBlockView(float manaCost, Sprite sprite);

    void BlockHint(bool isActive) { Restart(isActive ? "BlockHintAnim" : "BlockHintResetAnim"); }
    void BlockPlaced() { Restart("BlockPlaced"); }
    void NotEnoughMana();
    void BlockReset();

    void Describe(Fields& fields) override;

private:
    void Restart(const std::string& clip);
    void SetGreyed(bool isGreyed);

    Ref<Label> _manaCostText;
    Ref<Image> _characterImage;
    Ref<PortraitBackdrop> _backdrop;
};

} // namespace Tarnwick::Brennova
