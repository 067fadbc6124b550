/*
 * Takes charge by what stands in the scene and moves by tapping the first control of a short list
 * that is active and can be touched. If none can, the move ends without a touch.
 */
#include "playtest/bot/BattleStrategies.h"

#include "battle/banners/ResultView.h"
#include "battle/pause/PauseView.h"
#include "battle/stage/GameManager.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

Routine TapFirstWithinReach(std::span<const std::string_view> pathEnds) {
    for (const std::string_view pathEnd : pathEnds) {
        if (const Ref<Object> control = Sight::Find(pathEnd); control && Sight::IsTappable(control)) {
            co_await Gestures::Tap(control);
            break;
        }
    }
}

} // namespace

bool BattlePopupStrategy::IsInCharge() const {
    return FindInScene<Core::UI::PauseView>() || FindInScene<Stage::UI::ResultView>();
}

Routine BattlePopupStrategy::Move() {
    // Static, because the returned routine may still be running after this call and holds only a
    // span of the array.
    static constexpr std::string_view WaysOn[]{"CancelButton", "ContinueButton", "SkipButton"};
    return TapFirstWithinReach(WaysOn);
}

bool BattleStrategy::IsInCharge() const {
    return static_cast<bool>(FindInScene<Stage::GameManager>());
}

Routine BattleStrategy::Move() {
    static constexpr std::string_view Start[]{"FightButton"};
    return TapFirstWithinReach(Start);
}

} // namespace Tarnwick::Brennova
