#pragma once

#include <string>

#include "core/view/ViewBase.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::Brennova::Stage::UI {

/// A banner that fades in, holds and fades out. Hiding it does not stop that.
class PhaseTransitionView : public Core::UI::ViewBase {
public:
    /// The fade-out has ended.
    Event<> OnFinished;

    void Describe(Fields& fields) override;

protected:
    PhaseTransitionView() = default;

    void OnShow(bool value) override;

private:
    void Hold();
    void FadeOut();

    /// The whole banner's game time, both fades included.
    float duration = 0;
    float fadeDuration = 0;
    Ref<CanvasGroup> canvasGroup;
    std::string soundKey;
};

/// The banner before each wave.
class PrePrepareView final : public PhaseTransitionView {};

} // namespace Tarnwick::Brennova::Stage::UI
