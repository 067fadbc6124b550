/*
 * Routes each change of the wall's hit points through SetValue, so ValueChanged is raised even
 * when clamping leaves the number as it was.
 */
#include "units/wall/Health.h"

namespace Tarnwick::Brennova::Player {

void Health::SetValue(float value) {
    _value = value;
    ValueChanged.Raise(_value, _maxHp);
}

void Health::UpdateHealth(float delta) {
    SetValue(glm::clamp(_value + delta, 0.0f, _maxHp));
}

void Health::RegenWall() {
    if (IsAlive() && _value < _maxHp) {
        UpdateHealth(_regenRate);
    }
}

} // namespace Tarnwick::Brennova::Player
