#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The wall's bar. It jumps to an amount, or rises to it at the pace of its animator's clip.
class PlayerHealthBar final : public Component {
public:
    void UpdateFillAmount(float fillAmount, bool animated);

    void Describe(Fields& fields) override;

private:
    Routine FillProcess();

    Ref<Image> _fillMask;
    Ref<Animator> _animator;
    /// The clip that plays while "Trigger" is on drives it up to 1.
    float animatedMultiplier = 0;
    float previousFillAmount = 0;
    float currentFillAmount = 0;
    RoutineHandle _fillRoutine;
};

} // namespace Tarnwick::Brennova::Stage::UI
