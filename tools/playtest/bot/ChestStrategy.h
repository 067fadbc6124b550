#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// The chest screen: the sensible bot looks at every card, and the others skip.
class ChestStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
