#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// Picks a boost: the one of most use to the board as it stands, or any when careless.
/// The bot that only starts waves takes the one of least use.
class PickingStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
