#include "playtest/bot/Strategy.h"

namespace Tarnwick::Brennova {

namespace {

template <class... Screens> Strategies InOrder([[maybe_unused]] Temperament& temperament) {
    Strategies strategies;
    (strategies.push_back(std::make_unique<Screens>(temperament)), ...);
    return strategies;
}

} // namespace

Strategies GameStrategies(Temperament& temperament) {
    return InOrder<>(temperament);
}

} // namespace Tarnwick::Brennova
