#pragma once

#include "core/Prelude.h"
#include "engine/animation/ClipPlayer.h"

namespace Tarnwick::Brennova {

/// Relays the events of a tutorial's clips, and plays the clip that ends them.
class FTUEAnimHandler final : public Component {
public:
    /// Raised with the index of the step of the animation that has finished.
    Event<int> AnimFinished;

    void AnimFinishedEvent(int animIndex) { AnimFinished.Raise(animIndex); }
    void PlayAnimEnd();
    void SelfDestroy() { GetObject()->Destroy(); }

    void Describe(Fields& fields) override { fields("endClip", endClip); }
    void Expose(Actions& actions) override;

private:
    AnimationClip* endClip = nullptr;
};

} // namespace Tarnwick::Brennova
