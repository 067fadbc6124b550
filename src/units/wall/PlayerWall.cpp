/*
 * Ties the wall to a battle's Health: Init subscribes to its changes and adds it to the analytics
 * data, and TakeDamage passes damage on as a negative delta.
 */
#include "units/wall/PlayerWall.h"

#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova::Player {

void PlayerWall::Init(Health& health) {
    _health = &health;
    health.ValueChanged.Subscribe(this, &PlayerWall::OnValueChanged);
    AnalyticsEventManager::AddData("Health", health);
}

void PlayerWall::TakeDamage(float damage) {
    if (_health) {
        _health->UpdateHealth(-damage);
    }
}

} // namespace Tarnwick::Brennova::Player
