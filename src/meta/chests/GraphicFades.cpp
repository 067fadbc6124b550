/*
 * Each call builds one sequence in which the alpha tweens of the graphics run side by side from
 * time 0.
 */
#include "meta/chests/GraphicFades.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::Brennova::Main::UI::GraphicFades {

Sequence In(Ref<Object> element, float seconds, float startAlpha) {
    const Sequence fade = Sequence::Create(element);
    for (const Ref<Graphic>& graphic : element->GetAllBelow<Graphic>()) {
        Tweens::CompleteAll(graphic);
        // Sets the start alpha at once and keeps the old one as the target: 0.8 drops to 0, then
        // climbs back to 0.8.
        const float alpha = std::exchange(graphic->color.a, startAlpha);
        fade.Insert(0, Tweens::Fade(graphic, alpha, seconds).SetEase(Ease::InExpo));
    }
    return fade;
}

Sequence Out(Ref<Object> element, float seconds) {
    const Sequence fade = Sequence::Create(element);
    for (const Ref<Graphic>& graphic : element->GetAllBelow<Graphic>()) {
        Tweens::CompleteAll(graphic);
        fade.Insert(0, Tweens::Fade(graphic, 0, seconds).SetEase(Ease::OutCubic));
        // The colour is copied before the tween has run, so the callback restores the alpha from
        // before the fade.
        fade.AppendCallback([graphic, color = graphic->color] { graphic->color = color; });
    }
    return fade;
}

} // namespace Tarnwick::Brennova::Main::UI::GraphicFades
