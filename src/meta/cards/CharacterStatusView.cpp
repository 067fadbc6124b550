/*
 * Switches the marks on a fighter's card on and off, keeping a copy of the last status so that Id
 * can answer later.
 */
#include "meta/cards/CharacterStatusView.h"

#include "meta/cards/CharacterProgressView.h"

namespace Tarnwick::Brennova::Main::UI {

void CharacterStatusView::Bind(const CharacterStatus& status) {
    _status = status;
    CharacterProgressView::TrySetActive(NewIndicator, status.IsNew);
    CharacterProgressView::TrySetActive(SelectedIndicator, status.IsSelected);
}

// Bind leaves these marks alone, so the caller must set them separately. Entries must be assigned,
// as none is checked.
void CharacterStatusView::SetUpdatable(bool value) {
    for (const Ref<Object>& indicator : UpgradeIndicators) {
        indicator->SetActive(value);
    }
}

void CharacterStatusView::Describe(Fields& fields) {
    fields("NewIndicator", NewIndicator)("UpgradeIndicators", UpgradeIndicators);
    fields("SelectedIndicator", SelectedIndicator);
}

} // namespace Tarnwick::Brennova::Main::UI
