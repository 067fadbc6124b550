#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipDriver.h"

namespace Engine {

/// Plays clips by name, one at a time. What a clip changes stays as the clip leaves it. Hiding the player stops it.
class ClipPlayer final : public ClipDriver {
public:
    void Describe(Fields& fields) override;
    void Expose(Actions& actions) override;
    void Check() const override;

    bool HasClip(const std::string& name) const { return clips.contains(name); }
    /// Shows the first pose at once. A clip that is playing already just goes on. An unknown name is logged as an
    /// error. On a hidden object the clip waits until that is shown.
    void Play(const std::string& name);
    /// The same for a clip at hand, which need not be among `clips`.
    void Play(const AnimationClip& clip);
    void Stop() { StopClip(); }
    bool IsPlaying() const { return PlayingClip() != nullptr; }

    std::map<std::string, AnimationClip*> clips;
    /// The name of the clip that plays each time the player is enabled.
    std::string playOnEnable;

private:
    std::vector<const AnimationClip*> Clips() const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

} // namespace Engine
