#include "playtest/bot/Bot.h"

namespace Tarnwick::Brennova {

namespace {

/// A player takes a moment to see what a move has done.
constexpr int PauseFrames = 18;
/// Keeps a strategy that never lets go from holding up its caller.
constexpr float LongestGestureSeconds = 5;

} // namespace

Bot::Bot(Driver& driver, PlayStyle style, std::uint64_t seed,
         const std::function<Strategies(Temperament&)>& makeStrategies)
    : _driver(driver), _temperament{style, RandomSource(seed)}, _strategies(makeStrategies(_temperament)) {}

void Bot::Play(float seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool Bot::PlayUntil(const std::function<bool()>& condition, float mostSeconds) {
    bool holds = condition();
    for (int left = RoundToInt(mostSeconds / Driver::FrameLength); left > 0 && !holds; --left) {
        Think();
        _driver.Step();
        holds = condition();
    }
    HandBack();
    return holds;
}

void Bot::Think() {
    if (_move.IsRunning()) {
        return;
    }
    // A finger may be left down by whoever played before, or by a move that the scene's end cut short.
    InputQueue::TouchUp();
    if (_framesToPause > 0) {
        --_framesToPause;
    } else if (InputQueue::IsAtRest()) {
        Guarded([&] { StartMove(); });
    }
}

void Bot::StartMove() {
    _framesToPause = PauseFrames;
    for (const auto& strategy : _strategies) {
        if (strategy->IsInCharge()) {
            _move = StartRoutine(Owner(this).InThisScene(), strategy->Move());
            return;
        }
    }
}

void Bot::HandBack() {
    std::ignore =
        _driver.PlayUntil([&] { return !_move.IsRunning() || InputQueue::IsAtRest(); }, LongestGestureSeconds);
    _move.Stop();
    if (!InputQueue::IsAtRest()) {
        _driver.TouchUp();
    }
}

} // namespace Tarnwick::Brennova
