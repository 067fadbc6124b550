/*
 * Adds a coin counter to the timed banner, whose fades and OnFinished come from the base class.
 * Each PlayCoinAnim raises the total and sends the shown number after it. The total and the shown
 * number are kept apart, so that coins arriving during a count lose nothing.
 */
#include "battle/banners/WaveClearView.h"

#include <cmath>

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Stage::UI {

void WaveClearView::Describe(Fields& fields) {
    PhaseTransitionView::Describe(fields);
    fields("rewardText", rewardText)("rewardGroup", rewardGroup)("goldIcon", goldIcon);
}

void WaveClearView::Bind(int /*value*/) {
    ShowAmount(0);
    // Hiding the banner switches the label off, so it has to be switched on again here.
    rewardText->GetObject()->SetActive(true);
}

void WaveClearView::OnShow(bool value) {
    PhaseTransitionView::OnShow(value);
    collectedAmount = 0;
    ShowAmount(0);
    rewardGroup->SetLocalScale(Vec2(1));
    if (!value) {
        rewardText->GetObject()->SetActive(false);
    }
}

void WaveClearView::PlayCoinAnim(int gained) {
    // A punch still running would go on changing the same scale.
    punchTweener.Kill();
    punchTweener = Tweens::PunchScale(rewardGroup, 0.1f * rewardGroup->LocalScale(), 0.6f).SetEase(Ease::InOutQuad);
    Tweens::Fade(goldIcon, 0.65f, 0.2f).SetDelay(0.1f).OnComplete(this, [this] { Tweens::Fade(goldIcon, 0, 0.1f); });

    coinTweener.Kill();
    collectedAmount += gained;
    const auto shown = [this] { return static_cast<float>(_shownAmount); };
    const auto show = [this](float amount) { ShowAmount(static_cast<int>(std::lround(amount))); };
    // Starts from the number on screen: if 7 of 10 is shown when 5 more arrive, it counts from 7
    // to 15.
    coinTweener = Tweens::Value(this, shown, show, static_cast<float>(collectedAmount), 1).SetEase(Ease::OutCubic);
}

void WaveClearView::ShowAmount(int amount) {
    _shownAmount = amount;
    rewardText->text = std::to_string(amount);
}

} // namespace Tarnwick::Brennova::Stage::UI
