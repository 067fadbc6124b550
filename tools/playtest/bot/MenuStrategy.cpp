/*
 * Finds the one control that brings the menu closer to the next battle and taps it. Open settings
 * are closed first, then the main tab is opened, then rewards are claimed, and at last the level
 * select is paged to the wanted level. The choice is made afresh for each move from what is on
 * screen and in the player's progress.
 */
#include "playtest/bot/MenuStrategy.h"

#include "core/player/PlayerRepositorySO.h"
#include "engine/content/Content.h"
#include "meta/levels/LevelInfoView.h"
#include "meta/levels/Milestones.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

using Level::Data::LevelInfo;
using Main::UI::LevelInfoView;

/// Long enough for a page or a tab to come to rest.
constexpr float MenuScrollSeconds = 0.6f;

Ref<Object> NextControlOfLevelSelect(const LevelInfoView& view) {
    Level::Data::LevelRepoSO& levels = *view.LevelRepo;
    auto wanted = std::ranges::find_if(
        view.Infos, [&](const LevelInfo* level) { return Main::UI::HasClaimableMilestone(levels, *level); });
    if (wanted == view.Infos.end()) {
        // With nothing to claim, it wants the first level whose progress is short of its end.
        wanted = std::ranges::find_if(view.Infos, [&](const LevelInfo* level) {
            return levels.GetLevelProgress(level->ID).WaveId < level->MaxProgress;
        });
    }
    if (wanted == view.Infos.end()) {
        // Everything is claimed and finished, so there is nothing to tap.
        return nullptr;
    }

    // The shown level is known only by its title, so titles have to be unique.
    const auto shown = std::ranges::find(view.Infos, view.TitleText->text, &LevelInfo::Title);
    if (shown != wanted) {
        return (shown < wanted ? view.NextButton : view.PrevButton)->GetObject();
    }
    for (const auto& milestone : (*shown)->Rewards) {
        if (Main::UI::IsClaimable(levels, (*shown)->ID, milestone.WaveId)) {
            return Sight::Find(fmt::format("Reward_{}_{}", (*shown)->ID, milestone.WaveId));
        }
    }
    return view.FightButton->GetObject();
}

/// It may not take touches yet.
Ref<Object> NextControlOfMenu() {
    if (const Ref<Object> close = Sight::Find("Settings/Frame/CloseButton")) {
        return close;
    }
    const Ref<Object> levelInfo = Sight::Find("MainView/LevelInfo");
    if (!levelInfo) {
        return Sight::Find("MainToggle");
    }
    // Any number other than 0 sends it to the reward button before it looks at the levels.
    if (LoadAsset<Player::PlayerRepositorySO>("player/progression").GetLastUnclaimedLevel() != 0) {
        return Sight::Find("Progression/Reward/RewardButton");
    }
    return NextControlOfLevelSelect(*levelInfo->Get<LevelInfoView>());
}

} // namespace

bool MenuStrategy::IsInCharge() const {
    return Scenes::CurrentName() == "Menu";
}

Routine MenuStrategy::Move() {
    if (const Ref<Object> control = NextControlOfMenu(); control && Sight::IsTappable(control)) {
        co_await Gestures::Tap(control);
        co_await RealSeconds(MenuScrollSeconds);
    }
}

} // namespace Tarnwick::Brennova
