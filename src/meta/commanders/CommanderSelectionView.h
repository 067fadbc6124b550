#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/commander/CommanderRepo.h"
#include "core/view/ViewBase.h"
#include "meta/commanders/CommanderButtons.h"
#include "meta/commanders/CommanderPriceViews.h"
#include "meta/commanders/CommanderSpellListView.h"

namespace Tarnwick::Brennova::Main::UI {

/// The commander tab: shows one commander at a time, to unlock, upgrade or take into battle.
class CommanderSelectionView final : public Core::UI::ViewBase {
public:
    /// Raised by every Bind, before anything is drawn.
    Event<int> IndexChanged;

    int CurrentCommanderIndex() const { return currentCommanderIndex; }
    void SetCurrentCommanderIndex(int index);
    void OnCurrentCommanderIndexChanged(int index) { IndexChanged.Raise(index); }
    /// An unlock or an upgrade replaces it with another.
    Ref<CommanderViewModel> CurrentCommander() const { return viewModels.at(currentCommanderIndex).get(); }

    void Load();
    void Bind(int commanderIndex);

    bool IsUnlockAvailable(const CommanderViewModel& commander) const;
    /// Never at the top level.
    bool IsUpgradeAvailable(const CommanderViewModel& commander) const;
    void UnlockCurrentCommander();
    void UpgradeCurrentCommander();
    void AssignCurrentCommander();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Load(); }
    void OnEnable() override;
    void OnDisable() override;

    void BindNavigation(int commanderIndex);
    void ShowControlsFor(const CommanderViewModel& commander);
    void BindLocked(const CommanderViewModel& commander);
    void BindUnlocked(const CommanderViewModel& commander);
    void RebuildCurrentCommander();
    std::unique_ptr<CommanderViewModel> BuildViewModel(const std::string& id) const;
    Ref<CommanderViewModel> ViewModelAt(int index) const;
    Wallet::Currency& Balance(const std::string& id) const { return walletRepo->Entity().GetCurrency(id); }

    Ref<Image> commanderImage;
    Ref<Image> commanderBackground;
    Ref<Label> commanderNameText;
    Ref<Label> levelText;
    Commander::Data::CommanderRepo* commanderRepo = nullptr;
    Wallet::WalletRepositorySO* walletRepo = nullptr;
    Ref<CommanderSelectionCurrencyView> currencyView;
    Ref<CommanderNavButtons> navButtons;
    Ref<CommanderShardProgressView> shardProgressView;
    Ref<CommanderSpellListView> spellListView;
    Ref<CommanderAssignButton> assignButton;
    Ref<CommanderUpgradeButton> upgradeButton;
    Ref<CommanderUpgradeCostView> upgradeCostView;
    Ref<CommanderUpgradeCostView> greyedOutCostView;
    Ref<Object> lockedIndicator;
    Ref<Object> assignedIndicator;
    Ref<CommanderUnlockButton> unlockButton;
    /// Shown in place of the shard progress and the upgrade button.
    std::vector<Ref<Object>> topLevelIndicators;
    /// By commander id; each of `shardIcons` shows that of the commander on the screen.
    std::map<std::string, Sprite> shardSprites;
    std::vector<Ref<Image>> shardIcons;

    std::vector<std::unique_ptr<CommanderViewModel>> viewModels;
    int currentCommanderIndex = 0;
};

} // namespace Tarnwick::Brennova::Main::UI
