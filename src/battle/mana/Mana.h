#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Player {

/// What pays for blocks, refreshes and spells. Nothing here bounds it: callers ask IsManaEnough first.
class Mana : public Tracked {
public:
    /// Raised with the value each time it is set, changed or not.
    Event<float> ValueChanged;

    Mana() = default;
    Mana(float maxMana, float regenRate, float tickInterval)
        : _maxMana(maxMana), _regenRate(regenRate), _tickInterval(tickInterval) {}

    float Value() const { return _value; }
    void SetValue(float value);

    void UpdateMana(float value) { SetValue(_value + value); }
    void SpendMana(float value) { SetValue(_value - value); }
    void ResetMana(float value) { SetValue(value); }
    bool IsManaEnough(float cost) const { return cost <= _value; }

    float CurrentMana() const { return _value; }
    /// The highest that the soft cap can rise.
    float MaxMana() const { return _maxMana; }
    /// Game seconds between two ticks of regeneration.
    float Interval() const { return _tickInterval; }
    /// The most that one tick adds.
    float RegenRate() const { return _regenRate; }

    void OnValueChanged(float /*value*/) { ValueChanged.Raise(_value); }

    void Describe(Fields& fields);
    void Check() const;

private:
    float _value = 0;
    float _maxMana = 0;
    float _regenRate = 0;
    float _tickInterval = 0;
};

} // namespace Tarnwick::Brennova::Player
