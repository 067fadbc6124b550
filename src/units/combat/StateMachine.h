#pragma once

#include <memory>

#include "units/Prelude.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// One thing that a unit can be doing.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Update() {}
    virtual void Exit() {}
    /// A final state is never left.
    virtual bool IsFinal() const { return false; }
};

/// Holds a unit's state. A state may change it from inside any of its own steps.
class StateMachine {
public:
    Event<IState&> StateChanged;

    const std::shared_ptr<IState>& CurrentState() const { return _currentState; }

    /// A change to the class that is current runs that state's Exit, and nothing else.
    void ChangeState(std::shared_ptr<IState> state);
    void Update();

private:
    std::shared_ptr<IState> _currentState;
    bool _isExiting = false;
};

} // namespace Tarnwick::Brennova::UnitBehavior
