#pragma once

#include "units/wall/Health.h"

namespace Tarnwick::Brennova::Player {

/// The wall that enemies run into. It passes their damage to the battle's Health, and that Health's changes on.
class PlayerWall final : public Component {
public:
    /// The current and the greatest hit points.
    Event<float, float> HealthChanged;

    /// The health stays the caller's own.
    void Init(Health& health);

    /// Does nothing before Init.
    void TakeDamage(float damage);
    float CurrentHealth() const { return _health->CurrentHealth(); }

private:
    void OnValueChanged(float hp, float maxHp) { HealthChanged.Raise(hp, maxHp); }

    Ref<Health> _health;
};

} // namespace Tarnwick::Brennova::Player
