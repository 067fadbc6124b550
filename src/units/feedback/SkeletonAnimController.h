#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
} // namespace Engine

namespace Tarnwick::Brennova {

/// The front of a unit's look. The puppet idles, walks, attacks and dies; over that the animator drops, flashes and
/// cheers it.
class SkeletonAnimController final : public Component {
public:
    /// Stretched to last exactly that many seconds.
    void PlayAttack(float duration);
    void PlayIdle();
    void PlayMoving();
    /// Calls back when the animation is over, or at once when there is none.
    void PlayDeath(std::function<void()> callback);
    void Interrupt();

    void PlayHit();
    void PlayDrop();
    /// Each unit joins in at a moment of its own, and leaves its shadow on the ground.
    void PlayWin();
    void PlayWin(float duration);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void EndWin();

    std::string _idleAnim;
    std::string _movingAnim;
    std::string _deathAnim;
    std::string _attackAnim;
    std::string _hitAnimTrigger;
    std::string _dropAnimTrigger;
    std::string _winAnimTrigger;
    Ref<Object> _shadow;

    Ref<SkeletonAnimation> _skeletonAnim;
    Ref<Animator> _animator;
};

} // namespace Tarnwick::Brennova
