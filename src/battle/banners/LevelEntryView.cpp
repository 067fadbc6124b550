/*
 * Showing the banner starts the placement music and one delayed fade, whose end raises OnFinished;
 * hiding it does nothing here.
 */
#include "battle/banners/LevelEntryView.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Stage::UI {

void LevelEntryView::Describe(Fields& fields) {
    fields("duration", duration)("fadeOutDuration", fadeOutDuration);
    fields("panelCanvasGroup", panelCanvasGroup)("titleText", titleText);
}

void LevelEntryView::OnShow(bool value) {
    if (!value) {
        return;
    }
    if (const auto sound = SoundManager::Instance()) {
        sound->PlayMusicItem("PlacementMusic");
    }
    // The delay makes the fade end with the banner: a duration of 3 and a fade of 1 start it after
    // 2.
    Tweens::Fade(panelCanvasGroup, 0, fadeOutDuration)
        .SetEase(Ease::OutExpo)
        .SetDelay(duration - fadeOutDuration)
        .OnComplete(this, [this] { OnFinished.Raise(); });
}

} // namespace Tarnwick::Brennova::Stage::UI
