/*
 * Hangs an effect under its object with its destruction already scheduled, after removing the
 * previous one if it is left.
 */
#include "units/feedback/EffectController.h"

namespace Tarnwick::Brennova {

void EffectController::Show(const Template<>& effect, float duration) {
    if (_currentEffectObject) {
        _currentEffectObject->Destroy();
    }
    _currentEffectObject = Instantiate(effect, GetObject());
    _currentEffectObject->Destroy(duration);
}

} // namespace Tarnwick::Brennova
