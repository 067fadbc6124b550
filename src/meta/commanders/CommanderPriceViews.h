#pragma once

#include <vector>

#include "core/wallet/Wallet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/commanders/CommanderViewModel.h"

namespace Tarnwick::Brennova::Main::UI {

/// Follows the balance of the currency in which upgrades are paid.
class CommanderSelectionCurrencyView final : public Component {
public:
    void Bind(Wallet::Currency& currency);
    void OnPropertyChanged(float value);

    void Describe(Fields& fields) override { fields("infoText", infoText); }

private:
    Ref<Label> infoText;
    Wallet::Currency* context = nullptr;
};

/// How far a commander's shards go towards the next level.
class CommanderShardProgressView final : public Component {
public:
    void Bind(int currentShardCount, float shardCost);

    void Describe(Fields& fields) override;

private:
    Ref<Image> fillMask;
    std::vector<Ref<Object>> requirementMetIndicators;
    Ref<Label> shardProgressText;
};

/// The Gold that a commander's next level costs.
class CommanderUpgradeCostView final : public Component {
public:
    void Bind(const CommanderViewModel& context) { Refresh(context.UpgradeCost()); }
    void Refresh(const Commander::Data::CommanderUpgradeCost& cost);

    void Describe(Fields& fields) override { fields("costText", costText); }

private:
    Ref<Label> costText;
};

} // namespace Tarnwick::Brennova::Main::UI
