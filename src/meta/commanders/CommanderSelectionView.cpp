/*
 * Draws the page of one commander and redraws it whole through Bind. Load makes a view model for
 * each definition in the repo's order, and the current index into that list says which one is on
 * the page. Taps on the arrows bind a neighbour; an assignment, or an unlock or upgrade that
 * succeeds, changes the repo and binds the same index again. The buttons drop their listeners when
 * bound, so the subscriptions are made anew in each Bind.
 */
#include "meta/commanders/CommanderSelectionView.h"

#include <fmt/format.h>

#include "meta/chests/ChestOpeningManager.h"

namespace Tarnwick::Brennova::Main::UI {

void CommanderSelectionView::Load() {
    viewModels.clear();
    if (commanderRepo) {
        for (const auto* definition : commanderRepo->GetAllCommanderDefinitions()) {
            viewModels.push_back(BuildViewModel(definition->Id()));
        }
    }
}

void CommanderSelectionView::OnEnable() {
    // A chest claimed on the main tab as this one scrolls in pays after the page was drawn. Its screen covers the
    // page until it closes, and the page is drawn anew then.
    if (const Ref<ChestOpeningManager> chests = ChestOpeningManager::Instance()) {
        chests->AnimationEnded.Subscribe(this, [this] {
            if (IsActiveAndEnabled()) {
                Bind(currentCommanderIndex);
            }
        });
    }
    // Enabling goes back to the assigned commander, whichever one was on the page before.
    const auto assigned =
        std::ranges::find(viewModels, commanderRepo->CurrentlyAssignedCommanderId(), &CommanderViewModel::Id);
    Bind(static_cast<int>(assigned - viewModels.begin()));
}

void CommanderSelectionView::OnDisable() {
    if (const Ref<ChestOpeningManager> chests = ChestOpeningManager::Instance()) {
        chests->AnimationEnded.Unsubscribe(this);
    }
    // The unlocks, upgrades and assignments made on this tab are saved here, when it is left, and
    // not after each tap.
    commanderRepo->Save();
}

void CommanderSelectionView::SetCurrentCommanderIndex(int index) {
    currentCommanderIndex = index;
    OnCurrentCommanderIndexChanged(index);
}

void CommanderSelectionView::Bind(int commanderIndex) {
    // The index comes first, since CurrentCommander looks the view model up by it.
    SetCurrentCommanderIndex(commanderIndex);
    const CommanderViewModel& commander = *CurrentCommander();
    commanderImage->sprite = commander.Visual();
    commanderBackground->sprite = commander.UIBackground();
    for (const Ref<Image>& icon : shardIcons) {
        // For an id that the map lacks, operator[] adds a default Sprite and yields that.
        icon->sprite = shardSprites[commander.Id()];
    }
    currencyView->Bind(Balance(commanderRepo->UpgradeCostCurrencyId()));
    BindNavigation(commanderIndex);
    commanderNameText->SetText(commander.Name());
    levelText->SetText(fmt::format("Svy. {}", commander.Level()));
    spellListView->Bind(commander);

    // Visibility is settled for both kinds of commander first; the branch below then fills in just
    // the controls that are on show.
    ShowControlsFor(commander);
    if (commander.IsUnlocked()) {
        BindUnlocked(commander);
    } else {
        BindLocked(commander);
    }
}

void CommanderSelectionView::BindNavigation(int commanderIndex) {
    // Past either end ViewModelAt gives null, which hides the arrow, so a tap cannot leave the
    // list. With four commanders, index 3 asks for 4 and has no next arrow.
    navButtons->Bind(ViewModelAt(commanderIndex - 1), ViewModelAt(commanderIndex + 1));
    // This has to follow the Bind of the buttons, which clears OnTap. The index is captured by
    // value, so a tap moves on from the page it was bound for.
    navButtons->OnTap.Subscribe(this,
                                [this, commanderIndex](bool isNext) { Bind(commanderIndex + (isNext ? 1 : -1)); });
}

// Tells three states apart: a locked commander has the unlock button, an unlocked one below the
// top level has progress, costs and upgrade, and one at the top has the indicators in their place.
void CommanderSelectionView::ShowControlsFor(const CommanderViewModel& commander) {
    const bool isUnlocked = commander.IsUnlocked();
    const bool canGrow = isUnlocked && !commander.IsAtTopLevel();
    shardProgressView->GetObject()->SetActive(canGrow);
    upgradeButton->GetObject()->SetActive(canGrow);
    upgradeCostView->GetObject()->SetActive(canGrow);
    greyedOutCostView->GetObject()->SetActive(canGrow);
    for (const Ref<Object>& indicator : topLevelIndicators) {
        indicator->SetActive(isUnlocked && !canGrow);
    }
    assignButton->GetObject()->SetActive(isUnlocked);
    lockedIndicator->SetActive(!isUnlocked);
    unlockButton->GetObject()->SetActive(!isUnlocked);
}

void CommanderSelectionView::BindLocked(const CommanderViewModel& commander) {
    // An earlier page may have left this indicator on, and ShowControlsFor does not touch it.
    assignedIndicator->SetActive(false);
    unlockButton->Bind(commander.UnlockShardCost(), IsUnlockAvailable(commander));
    unlockButton->OnTap.Subscribe(this, &CommanderSelectionView::UnlockCurrentCommander);
}

void CommanderSelectionView::BindUnlocked(const CommanderViewModel& commander) {
    const bool isAssigned = commander.Id() == commanderRepo->CurrentlyAssignedCommanderId();
    assignedIndicator->SetActive(isAssigned);
    // A commander's shards are a wallet currency filed under the commander's own id. The balance
    // is a float and is rounded to a whole count for display.
    shardProgressView->Bind(RoundToInt(Balance(commander.Id()).Value()),
                            static_cast<float>(commander.UpgradeCost().ShardCost()));
    assignButton->Bind(isAssigned);
    assignButton->OnTap.Subscribe(this, &CommanderSelectionView::AssignCurrentCommander);
    upgradeButton->Bind(IsUpgradeAvailable(commander));
    upgradeButton->OnTap.Subscribe(this, &CommanderSelectionView::UpgradeCurrentCommander);
    upgradeCostView->Bind(commander);
    greyedOutCostView->Bind(commander);
}

bool CommanderSelectionView::IsUnlockAvailable(const CommanderViewModel& commander) const {
    return Balance(commander.Id()).Value() >= static_cast<float>(commander.UnlockShardCost());
}

bool CommanderSelectionView::IsUpgradeAvailable(const CommanderViewModel& commander) const {
    const auto& cost = commander.UpgradeCost();
    // Both balances must cover their part: 500 of the upgrade currency against a cost of 400 is
    // not enough with 9 shards out of 10.
    return !commander.IsAtTopLevel() && Balance(commanderRepo->UpgradeCostCurrencyId()).Value() >= cost.GoldCost() &&
           Balance(commander.Id()).Value() >= static_cast<float>(cost.ShardCost());
}

void CommanderSelectionView::UnlockCurrentCommander() {
    // The button was offered on the balances of the last Bind, but the repo has the final say; on
    // a refusal the page stays as it is.
    if (commanderRepo->TryUnlockCommander(CurrentCommander()->Id())) {
        RebuildCurrentCommander();
    } else {
        Log::Error("Failed to unlock.");
    }
}

void CommanderSelectionView::UpgradeCurrentCommander() {
    if (commanderRepo->TryLevelUpCommander(CurrentCommander()->Id())) {
        RebuildCurrentCommander();
    } else {
        Log::Error("Failed to level up.");
    }
}

void CommanderSelectionView::AssignCurrentCommander() {
    commanderRepo->SetSelectedCommander(CurrentCommander()->Id());
    for (const auto& viewModel : viewModels) {
        // Sets the mark on the current view model and takes it off the others, so that no two stay
        // selected.
        viewModel->IsSelected = CurrentCommander() == viewModel.get();
    }
    Bind(currentCommanderIndex);
}

void CommanderSelectionView::RebuildCurrentCommander() {
    // The view model holds on to the price row of the level it was built at. Kept after an upgrade
    // from 3 to 4, it could show level 4 beside the costs and spells of level 3. The Bind that
    // follows hands the new object to the views.
    viewModels[currentCommanderIndex] = BuildViewModel(CurrentCommander()->Id());
    Bind(currentCommanderIndex);
}

std::unique_ptr<CommanderViewModel> CommanderSelectionView::BuildViewModel(const std::string& id) const {
    auto viewModel = std::make_unique<CommanderViewModel>(*commanderRepo->GetCommanderDefinition(id),
                                                          commanderRepo->GetCommanderStatus(id));
    viewModel->IsSelected = id == commanderRepo->CurrentlyAssignedCommanderId();
    return viewModel;
}

Ref<CommanderViewModel> CommanderSelectionView::ViewModelAt(int index) const {
    // Signed std::ssize keeps the comparison right for an index of -1, which the first page asks
    // for.
    return index >= 0 && index < std::ssize(viewModels) ? viewModels[index].get() : nullptr;
}

void CommanderSelectionView::Describe(Fields& fields) {
    fields("commanderImage", commanderImage)("commanderBackground", commanderBackground);
    fields("commanderNameText", commanderNameText)("levelText", levelText);
    fields("commanderRepo", commanderRepo)("walletRepo", walletRepo)("currencyView", currencyView);
    fields("navButtons", navButtons)("shardProgressView", shardProgressView)("spellListView", spellListView);
    fields("assignButton", assignButton)("upgradeButton", upgradeButton)("unlockButton", unlockButton);
    fields("upgradeCostView", upgradeCostView)("greyedOutCostView", greyedOutCostView);
    fields("lockedIndicator", lockedIndicator)("assignedIndicator", assignedIndicator);
    fields("topLevelIndicators", topLevelIndicators)("shardSprites", shardSprites)("shardIcons", shardIcons);
}

} // namespace Tarnwick::Brennova::Main::UI
