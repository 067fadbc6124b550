#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

/// Plays the game by touches, one move at a time, each made by the first strategy that is in charge.
/// It never hands the game back with its finger down, so it may run over its time by the rest of a drag.
class Bot final : public Tracked {
public:
    explicit Bot(Driver& driver, PlayStyle style = PlayStyle::Sensible, std::uint64_t seed = 1,
                 const std::function<Strategies(Temperament&)>& makeStrategies = GameStrategies);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Plays that many seconds of real time.
    void Play(float seconds);
    /// Plays until the condition holds; false when it has not within that many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float mostSeconds);

private:
    void Think();
    void StartMove();
    void HandBack();

    Driver& _driver;
    Temperament _temperament;
    Strategies _strategies;
    RoutineHandle _move;
    int _framesToPause = 0;
};

} // namespace Tarnwick::Brennova
