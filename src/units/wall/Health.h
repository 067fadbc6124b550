#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Player {

/// The wall's hit points in one battle.
class Health : public Tracked {
public:
    /// The current and the greatest hit points.
    Event<float, float> ValueChanged;

    Health() = default;
    Health(float value, float maxHp, float regenRate) : _value(value), _maxHp(maxHp), _regenRate(regenRate) {}

    float Value() const { return _value; }
    /// Takes the value as it is, within the limits or not.
    void SetValue(float value);
    float CurrentHealth() const { return _value; }
    float MaxHealth() const { return _maxHp; }
    bool IsAlive() const { return _value > 0; }

    void UpdateHealth(float delta);
    /// Mends a damaged wall that still stands.
    void RegenWall();
    void UpdateRagenRate(float additive) { _regenRate += additive; }

    void Describe(Fields& fields) { fields("_value", _value)("_maxHp", _maxHp)("_regenRate", _regenRate); }

private:
    float _value = 0;
    float _maxHp = 0;
    float _regenRate = 0;
};

} // namespace Tarnwick::Brennova::Player
