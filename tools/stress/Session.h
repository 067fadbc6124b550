#pragma once

#include <deque>

#include "engine/graphics/Frame.h"
#include "playtest/bot/Bot.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace Tarnwick::Brennova::Stress {

/// One player's game, played in turn by the monkey and the bot, with restarts. The seed decides all: the saves that it
/// starts on, the screen's height, how evenly the frames come, and every touch. It throws at the first fault.
class Session : public Driver {
public:
    explicit Session(int seed);
    ~Session() override { EndRun(); }

    /// Makes the saves and starts the game.
    void Begin();
    /// Plays at least that many seconds of real time.
    void Romp(float seconds);
    /// Has the bot finish the tutorials and win a level.
    void ProvePlayable();

    /// The real time played.
    double Seconds() const { return _seconds; }
    int Restarts() const { return _restarts; }
    /// What was done last, oldest first.
    const std::deque<std::string>& Story() const { return _story; }

    /// Paints every so many frames, as a window would; 0 for never.
    int paintsEvery = 0;

protected:
    virtual void Relaunch();
    virtual void BeforeMonkeyActs() {}
    void PlayFrame(App& app) override { PlayFrame(app, NextFrameLength()); }
    void PlayFrame(App& app, float seconds);
    float NextFrameLength();
    void Inspect();

private:
    void Tell(const std::string& deed);

    RandomSource _dice;
    RandomSource _frameDice;
    Monkey _monkey;
    bool _hasUnevenFrames = false;
    std::optional<Frame> _frame;
    Figures _openingLedger;
    std::deque<std::string> _story;
    double _seconds = 0;
    int _restarts = 0;
};

} // namespace Tarnwick::Brennova::Stress
