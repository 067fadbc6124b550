#pragma once

#include "core/util/Singleton.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"

namespace Tarnwick::Brennova {

/// Tells where in the world the finger is.
class InputManager final : public Singleton<InputManager> {
public:
    Vec2 GetMousePostion() const { return Camera::Main()->ScreenToWorld(Input::TouchPosition()); }

private:
    void OnCreate() override { ClaimInstance(); }
};

} // namespace Tarnwick::Brennova
