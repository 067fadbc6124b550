/*
 * Fits an animation into a target rectangle when the component is created: it scales the root,
 * then shifts it by the distance between the two rectangles.
 */
#include "battle/banners/AnimationUIFitter.h"

namespace Tarnwick::Brennova::Stage::UI {

void AnimationUIFitter::Describe(Fields& fields) {
    fields("animRoot", animRoot)("referenceRect", referenceRect)("target", target);
}

void AnimationUIFitter::OnCreate() {
    // Scaling comes first, since it can move a reference rectangle that lies below the root.
    AdjustScale();
    AdjustPosition();
}

void AnimationUIFitter::AdjustScale() {
    // The smaller ratio keeps the proportions: from 800x400 into 400x300 gives 0.5 and 0.75, so
    // 0.5 is used.
    const Vec2 ratio = target->Size() * target->Scale() / (referenceRect->Size() * referenceRect->Scale());
    animRoot->SetLocalScale(animRoot->LocalScale() * glm::min(ratio.x, ratio.y));
}

void AnimationUIFitter::AdjustPosition() {
    animRoot->SetPosition(animRoot->Position() + target->Position() - referenceRect->Position());
}

} // namespace Tarnwick::Brennova::Stage::UI
