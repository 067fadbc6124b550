/*
 * Builds the bot's strategies in order of priority, the first in charge being the one to play.
 * Each keeps a reference to the temperament passed in, which must therefore outlive the list.
 */
#include "playtest/bot/Strategy.h"

#include "playtest/bot/BattleStrategies.h"
#include "playtest/bot/BattleTutorialStrategy.h"
#include "playtest/bot/CastingStrategy.h"
#include "playtest/bot/ChestStrategy.h"
#include "playtest/bot/CommanderStrategy.h"
#include "playtest/bot/MenuStrategy.h"
#include "playtest/bot/MenuTutorialStrategy.h"
#include "playtest/bot/PickingStrategy.h"
#include "playtest/bot/PlacingStrategy.h"
#include "playtest/bot/RosterStrategy.h"

namespace Tarnwick::Brennova {

namespace {

// The fold over the comma runs from left to right, so the list keeps the order of the types.
template <class... Screens> Strategies InOrder(Temperament& temperament) {
    Strategies strategies;
    (strategies.push_back(std::make_unique<Screens>(temperament)), ...);
    return strategies;
}

} // namespace

Strategies GameStrategies(Temperament& temperament) {
    return InOrder<BattlePopupStrategy, BattleTutorialStrategy, PickingStrategy, PlacingStrategy, CastingStrategy,
                   BattleStrategy, ChestStrategy, MenuTutorialStrategy, CommanderStrategy, RosterStrategy,
                   MenuStrategy>(temperament);
}

} // namespace Tarnwick::Brennova
