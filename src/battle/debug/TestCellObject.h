#pragma once

#include "battle/hand/InputManager.h"

namespace Tarnwick::Brennova {

/// Follows the finger, to show where in the world a touch lands.
class TestCellObject final : public Component {
    void OnUpdate() override {
        if (Input::CurrentTouch()) {
            GetObject()->SetPosition(InputManager::Instance()->GetMousePostion());
        }
    }
};

} // namespace Tarnwick::Brennova
