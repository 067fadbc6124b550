#include "battle/hud/PlayerHealthBar.h"

namespace Tarnwick::Brennova::Stage::UI {

void PlayerHealthBar::Describe(Fields& fields) {
    fields("_fillMask", _fillMask)("_animator", _animator)("animatedMultiplier", animatedMultiplier);
}

void PlayerHealthBar::UpdateFillAmount(float fillAmount, bool animated) {
    _fillRoutine.Stop();
    currentFillAmount = fillAmount;
    if (animated) {
        _fillRoutine = StartRoutine(FillProcess());
    } else {
        _fillMask->fillAmount = previousFillAmount = fillAmount;
    }
}

Routine PlayerHealthBar::FillProcess() {
    _animator->SetBool("Trigger", true);
    const float offset = currentFillAmount - previousFillAmount;
    co_await NextFrame();
    while (animatedMultiplier < 1) {
        _fillMask->fillAmount = previousFillAmount + offset * animatedMultiplier;
        co_await NextFrame();
    }
    _animator->SetBool("Trigger", false);
    // After a rise that a hit cut short the clip is already at its end, and the loop has not moved the bar.
    _fillMask->fillAmount = previousFillAmount = currentFillAmount;
}

} // namespace Tarnwick::Brennova::Stage::UI
