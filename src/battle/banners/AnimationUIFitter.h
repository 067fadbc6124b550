#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Stage::UI {

/// Scales and moves an animation, once, from the rectangle it was made for into another.
class AnimationUIFitter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AdjustScale();
    void AdjustPosition();

    Ref<Object> animRoot;
    Ref<Object> referenceRect;
    Ref<Object> target;
};

} // namespace Tarnwick::Brennova::Stage::UI
