#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The roster: unlocks whom it can, gives a slot to a clearly stronger fighter of the same reach, and upgrades the
/// team, cheapest first. Any other style than the sensible one only closes the screens that it finds open.
class RosterStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
