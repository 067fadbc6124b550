/*
 * Opening shows the view and then plays its clip, while closing plays the clip first and hides the
 * view after the delay. _closing holds that pending hide.
 */
#include "core/view/ViewAnimationHandler.h"

namespace Tarnwick::Brennova {

void ViewAnimationHandler::Describe(Fields& fields) {
    fields("_delay", _delay)("_animation", _animation)("_openClip", _openClip)("_closeClip", _closeClip);
}

void ViewAnimationHandler::OnCreate() {
    viewBase = GetObject()->Get<Core::UI::ViewBase>();
}

void ViewAnimationHandler::PlayAnim(bool value) {
    // A view that starts hidden has not been created yet.
    if (!viewBase) {
        OnCreate();
    }
    if (value) {
        // A hide still pending from an earlier close would otherwise shut the view that is being
        // opened.
        _closing.Stop();
        viewBase->Show(true);
        PlayClip(_openClip);
    } else {
        PlayClip(_closeClip);
        _closing = StartDelayed(Seconds(_delay), [this] { viewBase->Show(false); });
    }
}

void ViewAnimationHandler::PlayClip(const AnimationClip* clip) {
    if (_animation && clip) {
        _animation->Play(*clip);
    }
}

} // namespace Tarnwick::Brennova
