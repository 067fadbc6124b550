/*
 * Holds the mana number itself: each write announces the new value, and a cap or tick length of 0
 * or less is refused with an exception.
 */
#include "battle/mana/Mana.h"

namespace Tarnwick::Brennova::Player {

void Mana::SetValue(float value) {
    _value = value;
    OnValueChanged(value);
}

void Mana::Describe(Fields& fields) {
    fields("_value", _value)("_maxMana", _maxMana)("_regenRate", _regenRate)("_tickInterval", _tickInterval);
}

void Mana::Check() const {
    if (_maxMana <= 0 || _tickInterval <= 0) {
        throw std::invalid_argument("_maxMana and _tickInterval must be above 0");
    }
}

} // namespace Tarnwick::Brennova::Player
