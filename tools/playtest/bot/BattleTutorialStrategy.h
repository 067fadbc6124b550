#pragma once

#include "battle/blocks/BlockShape.h"
#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The cells of the board that the battle tutorial has marked for the next block.
BlockShape MarkedCells();

/// Does what the battle tutorial points at. While it points at nothing, the battle's strategies play.
class BattleTutorialStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
