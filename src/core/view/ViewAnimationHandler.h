#pragma once

#include "core/view/ViewBase.h"
#include "engine/animation/ClipPlayer.h"

namespace Tarnwick::Brennova {

/// Opens and closes the view on its object with a clip, where one is set.
class ViewAnimationHandler final : public Component {
public:
    /// A close hides the view after the delay, unless it is opened again meanwhile.
    void PlayAnim(bool value);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void PlayClip(const AnimationClip* clip);

    /// The game time that the close clip is given.
    float _delay = 0;
    Ref<ClipPlayer> _animation;
    AnimationClip* _openClip = nullptr;
    AnimationClip* _closeClip = nullptr;
    Ref<Core::UI::ViewBase> viewBase;
    RoutineHandle _closing;
};

} // namespace Tarnwick::Brennova
