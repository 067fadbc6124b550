#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "units/Prelude.h"

namespace Tarnwick::Brennova::Character::Data {

/// The shape of one kind of card.
class BlockLayout final : public Asset {
public:
    /// How many such cards the fighter brings to the deck.
    int Amount = 0;
    float ManaCost = 0;
    /// One cell for each fighter of the block.
    std::vector<Vec2i> UnitPositions;

    void Describe(Fields& fields) override {
        fields("Amount", Amount)("ManaCost", ManaCost)("UnitPositions", UnitPositions);
    }
};

} // namespace Tarnwick::Brennova::Character::Data
