#include "units/feedback/HealEffect.h"

#include <limits>

namespace Tarnwick::Brennova::Core {

void HealEffect::OnEnable() {
    _actor = GetObject()->GetAbove<ICombatAgent>();
    _previousHp = std::numeric_limits<float>::max();
    _actor->HPChanged.Subscribe(this, &HealEffect::OnHPChanged);
    // Regeneration does not sparkle, but the next hit is measured from where it left the hit points.
    _actor->QuietHPChanged.Subscribe(this, [this](float hp, float) { _previousHp = hp; });
}

void HealEffect::OnDisable() {
    if (_actor) {
        _actor->HPChanged.Unsubscribe(this);
        _actor->QuietHPChanged.Unsubscribe(this);
    }
}

void HealEffect::OnHPChanged(float hp, float /*maxHp*/) {
    if (hp > std::exchange(_previousHp, hp)) {
        _particle->Play();
    }
}

} // namespace Tarnwick::Brennova::Core
