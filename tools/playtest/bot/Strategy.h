#pragma once

#include <memory>
#include <vector>

#include "playtest/Gestures.h"

namespace Tarnwick::Brennova {

/// How well the bot plays.
enum class PlayStyle {
    /// As a newcomer who pays attention.
    Sensible,
    /// Makes legal moves without thought.
    Careless,
    /// Places nothing and casts nothing: it only starts each wave.
    OnlyStart
};

/// What all of one bot's strategies share.
struct Temperament {
    PlayStyle style;
    /// The bot's own, so that its whims take nothing from the game's random source.
    RandomSource random;
};

/// How the bot plays one screen. It may read the scene, but acts only by Gestures, and decides each move from what
/// it sees then: it can be handed the game in any state.
class Strategy {
public:
    explicit Strategy(Temperament& temperament) : _temperament(temperament) {}
    virtual ~Strategy() = default;

    /// Whether its screen is the one to deal with now. While it is, the strategies after it get no turn.
    virtual bool IsInCharge() const = 0;
    /// One move, such as placing one block; it returns at once when there is nothing to do but wait. It begins by
    /// acting, since the bot pauses between moves. It is cut short when the scene changes or the bot's time is up.
    virtual Routine Move() = 0;

protected:
    PlayStyle Style() const { return _temperament.style; }
    RandomSource& Dice() const { return _temperament.random; }

private:
    Temperament& _temperament;
};

using Strategies = std::vector<std::unique_ptr<Strategy>>;

/// One for each of the game's screens, those that cover others first.
Strategies GameStrategies(Temperament& temperament);

} // namespace Tarnwick::Brennova
