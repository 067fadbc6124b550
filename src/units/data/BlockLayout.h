#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/content/Asset.h"
#include "units/Prelude.h"

namespace Tarnwick::Brennova::Character::Data {

/// The shape of one kind of card.
class BlockLayout final : public Asset {
public:
    static constexpr int MostCells = 6;

    /// How many such cards the fighter brings to the deck.
    int Amount = 0;
    float ManaCost = 0;
    /// One cell for each fighter of the block.
    std::vector<Vec2i> UnitPositions;

    void Describe(Fields& fields) override {
        fields("Amount", Amount)("ManaCost", ManaCost)("UnitPositions", UnitPositions);
    }

    void Check() const override { CheckCells(UnitPositions); }

    static void CheckCells(const std::vector<Vec2i>& cells) {
        const auto isRepeated = [&](Vec2i cell) { return std::ranges::count(cells, cell) > 1; };
        if (cells.empty() || std::ssize(cells) > MostCells || std::ranges::any_of(cells, isRepeated)) {
            throw std::invalid_argument(fmt::format("expected 1 to {} distinct cells", MostCells));
        }
    }
};

} // namespace Tarnwick::Brennova::Character::Data
