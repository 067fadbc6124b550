#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The commander tab, for the sensible bot alone: unlocks whom it can, spends Gold on the commander whose shards go
/// furthest, and takes the one of the highest level into battle.
class CommanderStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
