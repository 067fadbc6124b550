/*
 * Copies chest item models into the labels and images of a card. Three views share the work: one
 * for currency, one for small shard cards, and a big shard card that runs the small one's Bind
 * before adding its own parts.
 */
#include "meta/chests/ChestOpeningItemViews.h"

#include <fmt/format.h>

namespace Tarnwick::Brennova::Main::UI {

void ChestOpeningItemView::SetText(Ref<Label> label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ChestOpeningItemView::Bind(const Meta::Data::ChestOpeningItemModel& model) {
    SetText(nameText, model.Name());
    SetText(amountText, model.Amount());
    icon->sprite = model.Icon();
}

// Unlike the currency card, each widget here is used unchecked, so a shard template must have them
// all.
void ChestOpeningShardItemView::Bind(const Meta::Data::ChestOpeningShardItemModel& model) {
    amountText->SetText(model.Amount());
    icon->sprite = model.Icon();
    backdrop->Match(model.Icon());
    levelText->SetText(fmt::format("Se. {}", model.Level()));
}

void ChestOpeningShardBigItemView::Bind(const Meta::Data::ChestOpeningShardItemModel& model) {
    ChestOpeningShardItemView::Bind(model);
    nameText->SetText(model.Name());

    // The factory sends a cost of 0 when no level follows. Testing it first also keeps the
    // division below from dividing by zero.
    const bool isTopLevel = model.UpgradeCost() <= 0;
    const auto count = static_cast<float>(model.CurrentCount());
    progressText->SetText(isTopLevel ? "En üst seviye" : fmt::format("{}/{}", count, model.UpgradeCost()));
    // Holding 15 of 20 fills 0.75 of the bar; 30 of 20 would be 1.5 and is held at 1.
    fillMask->fillAmount = isTopLevel ? 1 : Saturated(count / static_cast<float>(model.UpgradeCost()));
    upgradeAvailableIndicator->SetActive(!isTopLevel && model.UpgradeIsAvailable());
}

void ChestOpeningShardBigItemView::Describe(Fields& fields) {
    // The base class lists its own private widgets, which this class cannot reach.
    ChestOpeningShardItemView::Describe(fields);
    fields("nameText", nameText)("fillMask", fillMask)("progressText", progressText);
    fields("upgradeAvailableIndicator", upgradeAvailableIndicator);
}

} // namespace Tarnwick::Brennova::Main::UI
