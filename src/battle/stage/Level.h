#pragma once

#include <memory>
#include <vector>

#include "battle/mana/ManaController.h"
#include "battle/phases/StateBase.h"
#include "battle/stage/Combat.h"
#include "battle/waves/IndicatorController.h"
#include "core/view/UIManager.h"

namespace Tarnwick::Brennova::Stage {

/// The running level: the waves still to come, the rewards won so far, and the phase that the battle is in.
class Level final : public Tracked, public State::IStateContext {
public:
    using Phase = State::StateBase<Level>;

    /// The level is over, and its rewards are due.
    Event<Level&> Finished;
    /// The next wave has been taken off the stack.
    Event<> CombatChanged;
    /// Raised once the new phase has started.
    Event<const Phase&> StateChanged;
    /// One for each won wave, in order.
    std::vector<const Main::Wallet::Currency*> Rewards;

    /// The controllers stay the caller's own.
    Level(const LevelConfig& config, Stage::ManaController& manaController,
          Stage::IndicatorController& indicatorController, Ref<Manager::UI::UIManager> uiManager);

    /// The wave being prepared or fought; empty before the first.
    Ref<Combat> Current() const { return _current.get(); }
    void SetCurrent(std::unique_ptr<Combat> combat);
    bool HasCombat() const { return !_combats.empty(); }
    int RemainingCombatCount() const { return static_cast<int>(_combats.size()); }
    /// The last one added is the first to be fought.
    void AddCombat(std::unique_ptr<Combat> combat) { _combats.push_back(std::move(combat)); }

    /// Sets the next wave out.
    void Begin();
    /// Stops the current wave and finishes the level, without a change of phase.
    void End();

    /// Ends the current phase and lets go of it: a phase that calls this must not touch itself afterwards.
    void TransitionTo(std::shared_ptr<State::IState> state) override;
    const Phase& CurrentPhase() const { return *_state; }
    template <class T> bool IsIn() const { return dynamic_cast<const T*>(_state.get()) != nullptr; }

    Stage::ManaController& ManaController() const { return *_manaController; }
    Stage::IndicatorController& IndicatorController() const { return *_indicatorController; }
    Ref<Manager::UI::UIManager> UIManager() const { return _uiManager; }

private:
    std::vector<std::unique_ptr<Combat>> _combats;
    std::unique_ptr<Combat> _current;
    std::shared_ptr<Phase> _state;
    Ref<Stage::ManaController> _manaController;
    LevelConfig _config;
    Ref<Stage::IndicatorController> _indicatorController;
    Ref<Manager::UI::UIManager> _uiManager;
};

/// The sum of the rewards in each currency, in order of first appearance.
std::vector<Main::Wallet::Currency> SumByCurrency(std::span<const Main::Wallet::Currency* const> rewards);

} // namespace Tarnwick::Brennova::Stage
