#pragma once

#include "battle/banners/PhaseTransitionView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The banner after a won wave, which counts the coins as they fly in.
class WaveClearView final : public PhaseTransitionView {
public:
    /// Resets the counter. What it counts up to is left to the coins.
    void Bind(int value);
    void PlayCoinAnim(int gained);
    /// Where the coins fly to. It flashes for each.
    Ref<Image> GoldIcon() const { return goldIcon; }

    void Describe(Fields& fields) override;

private:
    void OnShow(bool value) override;
    void ShowAmount(int amount);

    Ref<Label> rewardText;
    Ref<Object> rewardGroup;
    Ref<Image> goldIcon;
    int collectedAmount = 0;
    int _shownAmount = 0;
    Tween coinTweener;
    Tween punchTweener;
};

} // namespace Tarnwick::Brennova::Stage::UI
