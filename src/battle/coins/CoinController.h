#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Tarnwick::Brennova {

namespace Stage::UI {
class WaveClearView;
}

/// A coin that lies where an enemy fell, until it flies to the counter at the end of the wave.
class CoinController final : public Component {
public:
    void PlayDrop();
    void PlayIdle() { _skeleton->Play(idleAnim, Repeat::Loop); }
    /// Adds both amounts to the view's counter when it arrives, and is then gone.
    void PlayCollect(Ref<Stage::UI::WaveClearView> view, int reward, int additional);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _skeleton = GetObject()->GetBelow<SkeletonAnimation>(); }

    std::string dropAnim;
    std::string idleAnim;
    std::string collectAnim;
    Ref<SkeletonAnimation> _skeleton;
};

} // namespace Tarnwick::Brennova
