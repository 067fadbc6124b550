/*
 * Adds the component types of the menu's frame, widgets, level views and progression view to the
 * registry it is given. It keeps no state and creates no component itself.
 */
#include "meta/shell/Register.h"

#include "meta/levels/LevelInfoView.h"
#include "meta/player/ProgressionInfoView.h"
#include "meta/shell/AnimationController.h"
#include "meta/shell/NotificationManager.h"
#include "meta/shell/SettingsView.h"
#include "meta/widgets/CurrencyInfoView.h"
#include "meta/widgets/DragAndDropHandler.h"
#include "meta/widgets/MenuSounds.h"

namespace Tarnwick::Brennova {

void RegisterMenuShell(Engine::Registry& registry) {
    using namespace Main::UI;
    // SettingsView needs its namespace spelled out, because the using directive above reaches only
    // Main::UI and the function itself sits outside Account::Settings.
    registry.Add<AnimationController, NotificationManager, Account::Settings::SettingsView>();
    registry.Add<CurrencyInfoView, MainScreenMusicPlayer, PanelSwitchSoundEmitter, DragAndDropHandler>();
    registry.Add<LevelInfoView, LevelInfoImageView, LevelInfoEffectsView, RewardView, RewardItemView>();
    registry.Add<ProgressionInfoView>();
}

} // namespace Tarnwick::Brennova
