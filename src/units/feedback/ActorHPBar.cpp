/*
 * Sets an image's fill from either of the unit's hit point events.
 */
#include "units/feedback/ActorHPBar.h"

namespace Tarnwick::Brennova::Core::UI {

void ActorHPBar::OnEnable() {
    const Ref<ICombatAgent> unit = GetObject()->GetAbove<ICombatAgent>();
    for (Event<float, float>* changed : {&unit->HPChanged, &unit->QuietHPChanged}) {
        // Dropped first, so that enabling again leaves one subscription.
        changed->Unsubscribe(this);
        changed->Subscribe(this, &ActorHPBar::Refresh);
    }
}

} // namespace Tarnwick::Brennova::Core::UI
