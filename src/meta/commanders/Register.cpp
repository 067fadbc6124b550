/*
 * Hands the registry ten types in three calls: the tab with its spell list, the buttons, and the
 * price views. The shared base CommanderActionButton is not added itself.
 */
#include "meta/commanders/Register.h"

#include "meta/commanders/CommanderSelectionView.h"

namespace Tarnwick::Brennova {

void RegisterCommanderTab(Engine::Registry& registry) {
    using namespace Main::UI;
    registry.Add<CommanderSelectionView, CommanderSpellListView, SpellViewItem>();
    registry.Add<CommanderNavButtons, CommanderUnlockButton, CommanderUpgradeButton, CommanderAssignButton>();
    registry.Add<CommanderSelectionCurrencyView, CommanderShardProgressView, CommanderUpgradeCostView>();
}

} // namespace Tarnwick::Brennova
