#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Stage::State {

/// One phase of a battle.
class IState {
public:
    virtual ~IState() = default;

    virtual void Start() = 0;
    virtual void Progress() = 0;
    virtual void End() = 0;
};

/// What runs one phase at a time.
class IStateContext {
public:
    virtual ~IStateContext() = default;

    virtual void TransitionTo(std::shared_ptr<IState> state) = 0;
};

/// A phase that knows what runs it. Its subscriptions and delays end when it is replaced.
template <class T> class StateBase : public Tracked, public IState {
public:
    void SetContext(T& context) { _context = &context; }

protected:
    Ref<T> _context;
};

} // namespace Tarnwick::Brennova::Stage::State
