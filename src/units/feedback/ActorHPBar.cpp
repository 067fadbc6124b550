#include "units/feedback/ActorHPBar.h"

namespace Tarnwick::Brennova::Core::UI {

void ActorHPBar::OnEnable() {
    Event<float, float>& changed = GetObject()->GetAbove<ICombatAgent>()->HPChanged;
    changed.Unsubscribe(this);
    changed.Subscribe(this, &ActorHPBar::Refresh);
}

} // namespace Tarnwick::Brennova::Core::UI
