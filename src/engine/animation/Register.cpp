#include "engine/Register.h"

#include "engine/animation/RunningTween.h"
#include "engine/scene/Run.h"

namespace Engine {

void RegisterAnimation(Registry& registry) {
    registry.AddStep(FrameStep::Tweens, [] { RunWide<TweenList>().Advance(); });
}

} // namespace Engine
