#pragma once

#include "core/Prelude.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::Brennova {

/// A button that reports being held, also while it is not interactable, and never looks pressed.
class ButtonWithDownUpEvents final : public Button {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(const PointerEvent& /*event*/) override { onPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onPointerUp.Raise(); }
};

/// Fades a screen away while a button is held, so that the player can see what is behind it.
class Peeker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown() { Play(&Peeker::FadeOut, &Peeker::FadeIn, Ease::OutQuint); }
    void OnPointerUp() { Play(&Peeker::FadeIn, &Peeker::FadeOut, Ease::InQuint); }

    using Fade = Tween (Peeker::*)(Ref<CanvasGroup>, Ease);
    void Play(Fade ofHideList, Fade ofShowList, Ease showListEase);
    Tween FadeOut(Ref<CanvasGroup> group, Ease ease) { return FadeTo(group, 0).SetEase(ease); }
    Tween FadeIn(Ref<CanvasGroup> group, Ease ease) { return FadeTo(group, 1).SetEase(ease); }
    Tween FadeTo(Ref<CanvasGroup> group, float alpha) const;

    Ref<ButtonWithDownUpEvents> trigger;
    std::vector<Ref<CanvasGroup>> hideList;
    std::vector<Ref<CanvasGroup>> showList;
    /// Of a full fade; a part of the way takes that part of it.
    float fadeDuration = 0;
    Sequence sequence;
};

} // namespace Tarnwick::Brennova
