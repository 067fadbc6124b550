/*
 * Shows health as whole numbers and as a share of the maximum, and has the bar animate a rise but
 * jump on a fall.
 */
#include "battle/hud/HealthView.h"

namespace Tarnwick::Brennova::Stage::UI {

void HealthView::Bind(Player::Health& context) {
    // Set first, so that the call below sees no rise and the bar starts in place without
    // animation.
    previousRatio = context.CurrentHealth() / context.MaxHealth();
    OnValueChanged(context.CurrentHealth(), context.MaxHealth());
    context.ValueChanged.Subscribe(this, &HealthView::OnValueChanged);
}

void HealthView::OnValueChanged(float hp, float maxHp) {
    _text->text = fmt::format("{} / {}", static_cast<int>(hp), static_cast<int>(maxHp));
    const float ratio = hp / maxHp;
    _bar->UpdateFillAmount(ratio, ratio > previousRatio);
    previousRatio = ratio;
}

} // namespace Tarnwick::Brennova::Stage::UI
