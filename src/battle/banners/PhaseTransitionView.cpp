/*
 * Runs a banner as a chain in which each step starts the next: OnShow fades in, Hold waits,
 * FadeOut fades away and raises OnFinished. The callbacks are tied to this view.
 */
#include "battle/banners/PhaseTransitionView.h"

#include "core/runtime/CoroutineHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Stage::UI {

void PhaseTransitionView::Describe(Fields& fields) {
    fields("duration", duration)("fadeDuration", fadeDuration)("canvasGroup", canvasGroup)("soundKey", soundKey);
}

void PhaseTransitionView::OnShow(bool value) {
    if (!value) {
        return;
    }
    if (!soundKey.empty()) {
        SoundManager::TryPlay(soundKey);
    }
    // The group may still be opaque, and the fade-in has to start from nothing.
    canvasGroup->alpha = 0;
    Tweens::Fade(canvasGroup, 1, fadeDuration).SetEase(Ease::InExpo).OnComplete(this, [this] { Hold(); });
}

void PhaseTransitionView::Hold() {
    const auto fadeOut = [this] { FadeOut(); };
    // Both fades are taken off the whole: a duration of 2 with fades of 0.5 holds for 1.
    CoroutineHelper::Instance()->InvokeDelayed(this, fadeOut, duration - 2 * fadeDuration);
}

void PhaseTransitionView::FadeOut() {
    Tweens::Fade(canvasGroup, 0, fadeDuration).SetEase(Ease::OutExpo).OnComplete(this, [this] { OnFinished.Raise(); });
}

} // namespace Tarnwick::Brennova::Stage::UI
