#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// Leaves the pause screen for the battle, and the result screen for the menu.
class BattlePopupStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

/// Starts each wave, once the strategies before it have nothing left to do, and waits through the banners.
class BattleStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
