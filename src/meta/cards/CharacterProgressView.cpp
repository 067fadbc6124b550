/*
 * Writes a fighter's level, lock state and card count into the widgets of its card. Bind covers
 * the level and lock, SetProgress the count and bar; neither calls the other, so a caller that
 * wants both must make both calls.
 */
#include "meta/cards/CharacterProgressView.h"

#include "engine/ui/Image.h"

namespace Tarnwick::Brennova::Main::UI {

void CharacterProgressView::Bind(const CharacterStatus& status) {
    LevelText->text = fmt::format("Seviye {}", status.Level);
    TrySetActive(ProgressPanel, status.IsUnlocked);
    TrySetActive(LockedIndicator, !status.IsUnlocked);
    Background->sprite = Style->Entity.GetLevelInfoBackground(status.IsUnlocked);
}

// The ratio goes to the slider unlimited: 5 cards held of 20 give 0.25, and 30 of 20 give 1.5.
void CharacterProgressView::SetProgress(const Wallet::Currency& currency, const UpgradeCost& uCost) {
    ProgressText->text = fmt::format("{}/{}", currency.Value(), uCost.CardCost);
    ProgresSlider->SetValue(currency.Value() / uCost.CardCost);
}

// Lets cards leave out optional objects; CharacterStatusView uses it too.
void CharacterProgressView::TrySetActive(Ref<Object> object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

void CharacterProgressView::Describe(Fields& fields) {
    fields("LevelText", LevelText)("LockedIndicator", LockedIndicator)("Background", Background);
    fields("ProgressPanel", ProgressPanel)("ProgressText", ProgressText)("ProgresSlider", ProgresSlider);
    fields("Style", Style);
}

} // namespace Tarnwick::Brennova::Main::UI
