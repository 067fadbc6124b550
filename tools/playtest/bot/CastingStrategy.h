#pragma once

#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// Where on the screen to hold a dragged spell so that it is aimed at this point of the world.
Vec2 TouchToAimAt(Vec2 point);

/// Casts what is ready and affordable: at a crowd of enemies, or to heal, at wounded fighters. Only a sensible bot
/// does.
class CastingStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    bool IsInCharge() const override;
    Routine Move() override;
};

} // namespace Tarnwick::Brennova
