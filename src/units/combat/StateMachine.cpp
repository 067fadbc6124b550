#include "units/combat/StateMachine.h"

namespace Tarnwick::Brennova::UnitBehavior {

void StateMachine::ChangeState(std::shared_ptr<IState> state) {
    if (const std::shared_ptr<IState> leaving = _currentState) {
        // Leaving an attack fires skills, which can stun or kill this very unit: the attack still ends only once.
        if (!std::exchange(_isExiting, true)) {
            Guarded([&] { leaving->Exit(); });
            _isExiting = false;
        }
        const IState& current = *_currentState;
        const IState& wanted = *state;
        if (current.IsFinal() || typeid(current) == typeid(wanted)) {
            return;
        }
    }
    _currentState = state;
    state->Enter();
    StateChanged.Raise(*state);
}

void StateMachine::Update() {
    if (const std::shared_ptr<IState> state = _currentState) {
        state->Update();
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior
