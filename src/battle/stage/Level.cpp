/*
 * Runs a battle level as a stack of waves and one current phase. Begin pops a wave, makes it
 * current, starts it and passes its mana settings to the mana controller. TransitionTo moves the
 * level between phases, each of which holds the level as its context.
 */
#include "battle/stage/Level.h"

#include "battle/phases/Phases.h"

namespace Tarnwick::Brennova::Stage {

using Main::Wallet::Currency;

Level::Level(const LevelConfig& config, Stage::ManaController& manaController,
             Stage::IndicatorController& indicatorController, Ref<Manager::UI::UIManager> uiManager)
    : _state(std::make_shared<State::EntryState>()), _manaController(&manaController), _config(config),
      _indicatorController(&indicatorController), _uiManager(uiManager) {
    // The first phase gets its context here, but its Start is not called.
    _state->SetContext(*this);
}

void Level::SetCurrent(std::unique_ptr<Combat> combat) {
    _current = std::move(combat);
    CombatChanged.Raise();
}

void Level::Begin() {
    if (!HasCombat()) {
        throw std::logic_error("The level has no wave left to begin");
    }
    auto next = std::move(_combats.back());
    _combats.pop_back();
    SetCurrent(std::move(next));
    _current->Begin();

    const Wave& wave = _current->Wave();
    _manaController->Mastery(wave.Mastery()).ManaIncrease(wave.ManaGain() >= 0 ? wave.ManaGain() : _config.ManaGain);
}

void Level::End() {
    Current()->Dispose();
    Current()->End();
    Finished.Raise(*this);
}

void Level::TransitionTo(std::shared_ptr<State::IState> state) {
    // The cast comes before anything changes, so a null or foreign state throws and leaves the
    // current phase running.
    const auto next = std::dynamic_pointer_cast<Phase>(state);
    if (!next) {
        throw std::invalid_argument("A level runs only its own phases");
    }
    // Each call is made through a copy of the pointer, since a phase may have itself replaced from inside it.
    std::shared_ptr(_state)->End();
    // Replaced before Start, so the level already reports the new phase while that phase starts.
    _state = next;
    next->SetContext(*this);
    next->Start();
    std::shared_ptr(_state)->Progress();
    StateChanged.Raise(*std::shared_ptr(_state));
}

std::vector<Currency> SumByCurrency(std::span<const Currency* const> rewards) {
    std::vector<Currency> sums;
    for (const Currency* reward : rewards) {
        // Gold 100, gems 5 and gold 50 give gold 150, then gems 5.
        const auto sum = std::ranges::find(sums, reward->Id, &Currency::Id);
        if (sum == sums.end()) {
            sums.push_back(*reward);
        } else {
            sum->SetValue(sum->Value() + reward->Value());
        }
    }
    return sums;
}

} // namespace Tarnwick::Brennova::Stage
