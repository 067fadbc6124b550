#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The menu's tutorials: presses what the arrow points at, or taps to go on.
class MenuTutorialStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
