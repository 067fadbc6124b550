#pragma once

#include <memory>
#include <string>

#include "battle/blocks/BlockShape.h"
#include "units/data/AttackType.h"
#include "units/data/BlockLayout.h"

namespace Tarnwick::Brennova {

/// A card's own copy of its layout, so that turning it turns no other card.
struct BlockLayoutContainer {
    int Amount = 0;
    float ManaCost = 0;
    BlockShape UnitPositions;

    BlockLayoutContainer() = default;
    explicit BlockLayoutContainer(const BlockLayout& layout)
        : Amount(layout.Amount), ManaCost(layout.ManaCost), UnitPositions(layout.UnitPositions) {}

    void Describe(Fields& fields) { fields("Amount", Amount)("ManaCost", ManaCost)("UnitPositions", UnitPositions); }
    void Check() const { BlockLayout::CheckCells(UnitPositions); }
};

/// One card of the battle's deck. Its copies share the layout, so a card that was turned comes back turned.
class CharacterCard {
public:
    std::string CharacterType;
    std::shared_ptr<BlockLayoutContainer> BlockLayout = std::make_shared<BlockLayoutContainer>();
    float ManaCost = 0;
    Character::Data::AttackRangeType AttackRangeType{};

    void Describe(Fields& fields) {
        fields("CharacterType", CharacterType)("BlockLayout", *BlockLayout);
        fields("ManaCost", ManaCost)("AttackRangeType", AttackRangeType);
    }
};

} // namespace Tarnwick::Brennova
