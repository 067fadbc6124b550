#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component that is moved on in the frame's animation step, while it is active and enabled.
class Animated {
public:
    /// The animation step.
    static void AnimateAll();

protected:
    ~Animated() = default;

    /// The component calls this from its enabled hook.
    void Enlist(Component& self);
    virtual void Animate() = 0;

private:
    bool _isListed = false;
};

} // namespace Engine
