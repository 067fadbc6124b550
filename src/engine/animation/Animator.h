#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipDriver.h"

namespace Engine {

/// One state of an animator. Without a clip it leaves everything at rest.
struct AnimatorState {
    void Describe(Fields& fields) { fields("clip", clip)("next", next)("offset", offset); }

    AnimationClip* clip = nullptr;
    /// The state that follows the clip's end. Without one the last pose holds.
    std::string next;
    /// The float that says at what share of its length the clip starts.
    std::string offset;
};

/// A way into a state, taken when all that it names holds.
struct AnimatorTransition {
    void Describe(Fields& fields);

    /// Empty for any state.
    std::string from;
    std::string to;
    std::string trigger;
    /// A bool that is on, or a float that is above `above`; `unless` is the opposite.
    std::string when;
    std::string unless;
    float above = 0;
};

/// Plays the clip of its current state, and changes state at once when a parameter says so. Leaving a state restores
/// what its clip changed. While hidden it rests; shown again, it starts its state anew.
class Animator final : public ClipDriver {
public:
    void Describe(Fields& fields) override;
    void Expose(Actions& actions) override;
    void Check() const override;

    // A name that the animator does not use is logged as an error; an empty one is passed over.
    /// Dropped when no transition from the current state takes it. While hidden, the last one set is kept.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    const std::string& StateName() const { return _states.at(_state).Key; }
    /// Enters that state, also from itself.
    void Play(const std::string& state);

private:
    struct NamedState {
        void Describe(Fields& fields) { fields("Key", Key)("Value", Value); }

        std::string Key;
        AnimatorState Value;
    };

    std::vector<const AnimationClip*> Clips() const override;
    void OnEnable() override;
    void OnDisable() override { UndoClip(); }
    void OnClipEnd() override;

    std::optional<std::size_t> FindState(const std::string& name) const;
    bool Accepts(const std::string& parameter) const;
    std::optional<std::size_t> Destination(const std::string& trigger) const;
    void Enter(std::size_t state);
    void Follow(std::string trigger);

    /// It starts in the first.
    std::vector<NamedState> _states;
    std::vector<AnimatorTransition> _transitions;

    std::size_t _state = 0;
    std::map<std::string, float> _parameters;
    std::string _keptTrigger;
};

} // namespace Engine
