/*
 * Listens to the wall while enabled and feeds the share of hit points left to the transform
 * switch.
 */
#include "units/wall/PlayerWallVisualController.h"

namespace Tarnwick::Brennova::Player {

void PlayerWallVisualController::Describe(Fields& fields) {
    fields("transformSwitch", _transformSwitch)("playerWall", _playerWall)("healParticle", _healParticle);
}

void PlayerWallVisualController::OnEnable() {
    _playerWall->HealthChanged.Subscribe(this, &PlayerWallVisualController::UpdateVisual);
    _previousHp = _playerWall->CurrentHealth();
}

void PlayerWallVisualController::OnDisable() {
    if (_playerWall) {
        _playerWall->HealthChanged.Unsubscribe(this);
    }
}

void PlayerWallVisualController::UpdateVisual(float hp, float maxHp) {
    _transformSwitch.Update(hp / maxHp);
    // Compares and stores in one step: from 40 to 55 plays the particles, from 55 to 55 or to 30
    // does not.
    if (hp > std::exchange(_previousHp, hp)) {
        _healParticle->Play();
    }
}

} // namespace Tarnwick::Brennova::Player
