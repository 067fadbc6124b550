/*
 * Adds the battle's views to the registry in three groups: those shown during play, the banners
 * with their fitter, and the pause screen with its parts.
 */
#include "battle/hud/Register.h"

#include "battle/banners/AnimationUIFitter.h"
#include "battle/banners/LevelEntryView.h"
#include "battle/banners/ResultView.h"
#include "battle/banners/WaveClearView.h"
#include "battle/hud/HeaderView.h"
#include "battle/hud/HealthView.h"
#include "battle/hud/ManaView.h"
#include "battle/hud/PrepareView.h"
#include "battle/hud/RefreshCardView.h"
#include "battle/pause/PauseSettingsView.h"
#include "battle/pause/PauseView.h"

namespace Tarnwick::Brennova {

void RegisterBattleViews(Registry& registry) {
    using namespace Stage::UI;
    using namespace Core::UI;
    // PlayerHealthBar is a plain component rather than a view; it is listed here because
    // HealthView holds one and drives it.
    registry.Add<HealthView, PlayerHealthBar, ManaView, RefreshCardView, HeaderView, PrepareView>();
    registry.Add<LevelEntryView, PrePrepareView, WaveClearView, ResultView, AnimationUIFitter>();
    registry.Add<PauseView, PauseProgressView, PauseBoardInfoView, PauseCharItemView, PauseSkillItemView,
                 PauseSettingsView, PopUpView>();
}

} // namespace Tarnwick::Brennova
