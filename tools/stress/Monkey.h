#pragma once

#include "playtest/Driver.h"

namespace Tarnwick::Brennova::Stress {

/// Touches the screen and presses keys without sense, though mostly where something would answer.
class Monkey {
public:
    Monkey(Driver& driver, RandomSource& dice, bool usesDebugKeys)
        : _driver(driver), _dice(dice), _usesDebugKeys(usesDebugKeys) {}

    /// One gesture or one wait, after which the finger is up. Returns what it did.
    std::string Act();

    /// After one of those, a battle may be stuck by design.
    bool hasPressedDebugKey = false;

private:
    struct Spot {
        Vec2 position;
        std::string name;
    };

    Spot AnySpot();
    /// A control that can be tapped, now and then one that cannot, or else any spot.
    Spot LikelySpot();

    std::string Tap();
    std::string TapInHaste();
    std::string Drag();
    std::string Hold();
    std::string Wait();
    std::string PressKey();
    std::string Pause();

    Driver& _driver;
    RandomSource& _dice;
    bool _usesDebugKeys;
};

bool Chance(RandomSource& dice, float share);
/// As often a tenth of the way as all of it, so that both short and long times are tried.
float AnyMagnitude(RandomSource& dice, float least, float most);

} // namespace Tarnwick::Brennova::Stress
