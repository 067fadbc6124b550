/*
 * Runs a state machine on top of ClipDriver, which does the actual playing. Triggers, floats and
 * the ends of clips lead to Enter, which undoes the old clip and starts the new state's, and then
 * to Follow, which takes further transitions while their conditions hold. Bools are floats of 1 or
 * 0 in the same map. While the component is inactive the state can still change, but no clip
 * starts until OnEnable enters the state again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/content/Calls.h"

namespace Engine {

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from)("to", to)("trigger", trigger)("when", when)("unless", unless)("above", above);
}

void Animator::Describe(Fields& fields) {
    fields("states", _states)("transitions", _transitions);
}

void Animator::Expose(Actions& actions) {
    actions("Play", this, &Animator::Play);
}

void Animator::Check() const {
    // An empty name is allowed where it has a meaning: no next state, or a transition from any
    // state. A destination must exist.
    const auto require = [this](const std::string& state, bool mayBeEmpty) {
        if (!FindState(state) && !(mayBeEmpty && state.empty())) {
            throw std::invalid_argument(fmt::format("no state '{}', expected one of its states", state));
        }
    };
    if (_states.empty()) {
        throw std::invalid_argument("expected at least one state");
    }
    for (const NamedState& state : _states) {
        require(state.Value.next, true);
    }
    for (const AnimatorTransition& transition : _transitions) {
        require(transition.from, true);
        require(transition.to, false);
        // Without a condition the transition would be taken at every look from its state.
        if (transition.trigger.empty() && transition.when.empty() && transition.unless.empty()) {
            throw std::invalid_argument(fmt::format("expected a trigger, when or unless for '{}'", transition.to));
        }
    }
    ClipDriver::Check();
}

void Animator::SetTrigger(const std::string& name) {
    if (!Accepts(name)) {
        return;
    }
    if (IsActiveAndEnabled()) {
        Follow(name);
    } else {
        // Following it now could change the state but start no clip. OnEnable tests it against the
        // state that is current by then.
        _keptTrigger = name;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Accepts(name)) {
        _parameters[name] = value;
        Follow({});
    }
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = _parameters.find(name);
    // A parameter that was never set reads as 0, so a bool starts off.
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state) {
    if (const auto found = FindState(state)) {
        Enter(*found);
        // The conditions of a transition out of the new state may hold already.
        Follow({});
    } else {
        Log::Error("Animator on {}: no state '{}'", GetObject()->Path(), state);
    }
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const NamedState& state : _states) {
        clips.push_back(state.Value.clip);
    }
    return clips;
}

void Animator::OnEnable() {
    ClipDriver::OnEnable();
    Enter(_state);
    // The exchange clears the kept trigger, so it works once. Even without one, Follow looks at
    // the conditions again.
    Follow(std::exchange(_keptTrigger, {}));
}

void Animator::OnClipEnd() {
    // A clip that loops comes here after each round, so with a next state it is left after the
    // first.
    if (const std::string& next = _states[_state].Value.next; !next.empty()) {
        Play(next);
    }
}

std::optional<std::size_t> Animator::FindState(const std::string& name) const {
    const auto found = std::ranges::find(_states, name, &NamedState::Key);
    return found == _states.end() ? std::nullopt : std::optional<std::size_t>(found - _states.begin());
}

bool Animator::Accepts(const std::string& parameter) const {
    if (parameter.empty()) {
        return false;
    }
    const auto tests = [&](const AnimatorTransition& way) {
        return way.trigger == parameter || way.when == parameter || way.unless == parameter;
    };
    // A float may serve only as a clip's start offset, with no transition testing it.
    const auto reads = [&](const NamedState& state) { return state.Value.offset == parameter; };
    const bool isUsed = std::ranges::any_of(_transitions, tests) || std::ranges::any_of(_states, reads);
    if (!isUsed) {
        Log::Error("Animator on {}: no parameter '{}'", GetObject()->Path(), parameter);
    }
    return isUsed;
}

// Only a trigger starts a state over: a bool that stays on would do so at every look.
std::optional<std::size_t> Animator::Destination(const std::string& trigger) const {
    // The first match in content order wins. With `above` at 0, a bool that is on gives 1 > 0 and
    // meets `when`; one that is off gives 0 <= 0 and meets `unless`. A value equal to `above`
    // counts as off.
    const auto found = std::ranges::find_if(_transitions, [&](const AnimatorTransition& way) {
        return (way.from.empty() || way.from == StateName()) &&
               (way.trigger.empty() ? way.to != StateName() : way.trigger == trigger) &&
               (way.when.empty() || GetFloat(way.when) > way.above) &&
               (way.unless.empty() || GetFloat(way.unless) <= way.above);
    });
    return found == _transitions.end() ? std::nullopt : FindState(found->to);
}

void Animator::Enter(std::size_t state) {
    // The old clip's values are restored first, so that StartClip remembers the values at rest and
    // not a pose.
    UndoClip();
    _state = state;
    if (const AnimatorState& entered = _states.at(state).Value; entered.clip && IsActiveAndEnabled()) {
        // An offset of 0.25 starts a clip of 2 seconds at 0.5. A state that names no offset reads
        // 0 and starts at the beginning.
        StartClip(*entered.clip, GetFloat(entered.offset));
    }
}

// No longer than there are states, in case the transitions lead round in a circle.
void Animator::Follow(std::string trigger) {
    for (std::size_t steps = 0; steps < _states.size(); ++steps) {
        // Only the first step sees the trigger. If it leads from A to B and also from B to C,
        // setting it once stops at B.
        const auto destination = Destination(std::exchange(trigger, {}));
        if (!destination) {
            return;
        }
        Enter(*destination);
    }
}

} // namespace Engine
