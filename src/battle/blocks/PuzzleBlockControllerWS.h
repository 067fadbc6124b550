#pragma once

#include "battle/blocks/PuzzleBlockController.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tarnwick::Brennova {

/// One tile of the dragged block: a portrait on green or on red.
class BlockItemController final : public Component {
public:
    void SetBlock(bool isValid);
    void SetImage(Sprite sprite) { _characterIcon->sprite = sprite; }

    void Describe(Fields& fields) override;

private:
    Ref<Object> _validBlock;
    Ref<Object> _invalidBlock;
    Ref<SpriteRenderer> _characterIcon;
};

/// The look of the block that follows the finger through the world.
class PuzzleBlockControllerWS final : public Component {
public:
    Ref<Brennova::PuzzleBlockController> PuzzleBlockController() const { return _puzzleBlockController; }

    void ChangeValidBlock(bool isValid);
    void UpdateCharacterImage(Sprite sprite);

    void Describe(Fields& fields) override { fields("_puzzleBlockController", _puzzleBlockController); }

private:
    std::vector<Ref<BlockItemController>> Items() const;

    Ref<Brennova::PuzzleBlockController> _puzzleBlockController;
};

} // namespace Tarnwick::Brennova
