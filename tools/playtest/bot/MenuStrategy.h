#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The main tab: claims every chest, then fights the first unfinished level. With the campaign won, it rests.
class MenuStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
