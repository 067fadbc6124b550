/*
 * Splits the mana at the soft cap over two bars, and moves both at an even pace whenever the value
 * changes.
 */
#include "battle/hud/ManaView.h"

#include <algorithm>

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Stage::UI {

namespace {

constexpr float FillSeconds = 0.2f;

} // namespace

void ManaView::Bind(ManaController& context) {
    _context = &context;
    context.Mana().ValueChanged.Subscribe(this, &ManaView::OnValueChanged);
    OnValueChanged(context.Mana().CurrentMana());
}

void ManaView::OnValueChanged(float mana) {
    _text->text = std::to_string(static_cast<int>(mana));

    const float softCap = _context->DefaultSoftCap();
    const auto fillTo = [&](Ref<Image> bar, float amount) {
        // Both bars are measured against the full maximum. With a soft cap of 10, a maximum of 20
        // and 14 mana, the first fills to 10 / 20 = 0.5 and the second to 4 / 20 = 0.2. Below the
        // cap the second amount is negative and is clamped to 0.
        const float share = std::clamp(amount, 0.0f, softCap) / _context->Mana().MaxMana();
        Tweens::Fill(bar, share, FillSeconds).SetEase(Ease::Linear);
    };
    fillTo(_fill, mana);
    fillTo(_mastery, mana - softCap);
}

} // namespace Tarnwick::Brennova::Stage::UI
