/*
 * Enters the core types in the registry, grouped by area: startup and analytics, views, widgets,
 * sound, settings, wallet and player, levels, and commanders.
 */
#include "core/Register.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/commander/CommanderRepo.h"
#include "core/level/LevelRepoSO.h"
#include "core/player/PlayerRepositorySO.h"
#include "core/sound/SoundComponents.h"
#include "core/sound/SoundManager.h"
#include "core/startup/Bootstrap.h"
#include "core/startup/FTUEAnimHandler.h"
#include "core/startup/FTUECompleteHandler.h"
#include "core/view/CoreMessageView.h"
#include "core/view/PortraitBackdrop.h"
#include "core/view/UIManager.h"
#include "core/view/ViewAnimationHandler.h"
#include "core/view/Widgets.h"

namespace Tarnwick::Brennova {

// The types are template arguments, so the set is fixed at compile time, and a misspelt or
// undeclared name fails the build. Several types share a header with others, so the includes above
// do not match this list one for one.
void RegisterCore(Engine::Registry& registry) {
    registry.Add<Bootstrap, FTUEAnimHandler, FTUECompleteHandler, StrategyConsistentData, AnalyticsManager>();
    registry.Add<Manager::UI::UIManager, ViewAnimationHandler, CoreMessageView>();
    registry.Add<PanelAnimController, ToggleGroupInitializer, FontColorChanger, PortraitBackdrop, PortraitColorsSO>();
    registry.Add<SoundManager, SoundAssetSO, SceneSoundAssetSO, SoundEmitter>();
    registry.Add<Account::Settings::SettingsRepo, SoundSettingsInitializer>();
    registry.Add<Main::Wallet::WalletRepositorySO, Player::PlayerRepositorySO>();
    registry.Add<Level::Data::LevelInfoSO, Level::Data::LevelRepoSO, Meta::Data::ChestDefinitionSO>();
    registry.Add<Commander::Data::CommanderDefinition, Commander::Data::CommanderRepo>();
}

} // namespace Tarnwick::Brennova
