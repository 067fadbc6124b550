/*
 * Writes balances, shard progress and upgrade costs into labels and a fill image. The currency
 * view keeps itself up to date through an event, while the other two change only when they are
 * bound or refreshed.
 */
#include "meta/commanders/CommanderPriceViews.h"

#include <fmt/format.h>

namespace Tarnwick::Brennova::Main::UI {

void CommanderSelectionCurrencyView::Bind(Wallet::Currency& currency) {
    // Leaves the currency bound before, so that its changes no longer overwrite the text.
    if (context) {
        context->PropertyChanged.Unsubscribe(this);
    }
    context = &currency;
    context->PropertyChanged.Subscribe(this, &CommanderSelectionCurrencyView::OnPropertyChanged);
    // The event tells of later changes, so the present value is drawn by hand.
    OnPropertyChanged(context->Value());
}

void CommanderSelectionCurrencyView::OnPropertyChanged(float value) {
    infoText->SetText(fmt::format("{}", value));
}

void CommanderShardProgressView::Bind(int currentShardCount, float shardCost) {
    fillMask->fillAmount = Saturated(static_cast<float>(currentShardCount) / shardCost);
    const int cost = RoundToInt(shardCost);
    // The count is held between 0 and the cost: 70 shards against 50 read "50 / 50".
    shardProgressText->SetText(fmt::format("{} / {}", std::max(std::min(currentShardCount, cost), 0), cost));
    for (const Ref<Object>& indicator : requirementMetIndicators) {
        indicator->SetActive(currentShardCount >= cost);
    }
}

void CommanderShardProgressView::Describe(Fields& fields) {
    fields("fillMask", fillMask)("requirementMetIndicators", requirementMetIndicators);
    fields("shardProgressText", shardProgressText);
}

void CommanderUpgradeCostView::Refresh(const Commander::Data::CommanderUpgradeCost& cost) {
    costText->SetText(fmt::format("{}", cost.GoldCost()));
}

} // namespace Tarnwick::Brennova::Main::UI
