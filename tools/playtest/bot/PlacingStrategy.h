#pragma once

#include "battle/blocks/BlockShape.h"
#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// Where on the screen to hold a dragged block so that it lies on these cells of the board.
Vec2 TouchToCover(const BlockShape& cells);

/// Spends the mana before a wave: turns and places cards, and refreshes a hand of which nothing can be placed.
/// It gives way when neither is possible.
class PlacingStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
