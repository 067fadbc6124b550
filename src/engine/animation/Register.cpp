/*
 * Makes the animation types known to the registry and adds the frame steps that move tweens on and
 * animate. The tween list is looked up at each step, not held from registration.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/RunningTween.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Run.h"

namespace Engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip, ClipPlayer, Animator, SkeletonData, SkeletonAnimation, SkeletonGraphic>();
    registry.AddStep(FrameStep::Tweens, [] { RunWide<TweenList>().Advance(); });
    registry.AddStep(FrameStep::Animation, Animated::AnimateAll);
}

} // namespace Engine
