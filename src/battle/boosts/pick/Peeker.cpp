/*
 * Fades two sets of groups in opposite directions while the trigger is held, and back when it is
 * released. Both events go through Play, which receives the fade for each set as a member function
 * pointer.
 */
#include "battle/boosts/pick/Peeker.h"

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova {

void Peeker::Describe(Fields& fields) {
    fields("trigger", trigger)("hideList", hideList)("showList", showList)("fadeDuration", fadeDuration);
}

void Peeker::OnEnable() {
    trigger->onPointerDown.Subscribe(this, &Peeker::OnPointerDown);
    trigger->onPointerUp.Subscribe(this, &Peeker::OnPointerUp);
}

void Peeker::OnDisable() {
    // The button may already be gone when this is disabled.
    if (trigger) {
        trigger->onPointerDown.Unsubscribe(this);
        trigger->onPointerUp.Unsubscribe(this);
    }
}

void Peeker::Play(Fade ofHideList, Fade ofShowList, Ease showListEase) {
    // A quick release would otherwise leave the earlier fades running against the new ones.
    sequence.Kill();
    sequence = Sequence::Create(this);
    for (const Ref<CanvasGroup>& group : hideList) {
        // Inserting everything at time 0 makes the groups fade together.
        sequence.Insert(0, (this->*ofHideList)(group, Ease::OutQuad));
    }
    for (const Ref<CanvasGroup>& group : showList) {
        sequence.Insert(0, (this->*ofShowList)(group, showListEase));
    }
}

Tween Peeker::FadeTo(Ref<CanvasGroup> group, float alpha) const {
    Tweens::CompleteAll(group);
    // Read after CompleteAll, which may change alpha. From 0.25 to 1 with a fadeDuration of 0.4,
    // the fade takes 0.3.
    return Tweens::Fade(group, alpha, glm::abs(alpha - group->alpha) * fadeDuration);
}

} // namespace Tarnwick::Brennova
