/*
 * Taps through the chest screen by its Background, or by SkipButton when the style is not
 * sensible.
 */
#include "playtest/bot/ChestStrategy.h"

#include "meta/chests/ChestOpeningView.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

bool ChestStrategy::IsInCharge() const {
    return static_cast<bool>(FindInScene<Main::UI::ChestOpeningView>());
}

Routine ChestStrategy::Move() {
    const Ref<Object> screen = FindInScene<Main::UI::ChestOpeningView>()->GetObject();
    const Ref<Object> skip = screen->Find("SkipButton");
    // While the skip button is switched off, the other styles tap the background too.
    const bool skips = Style() != PlayStyle::Sensible && skip->IsActiveSelf();
    if (const Ref<Object> control = skips ? skip : screen->Find("Background"); Sight::IsTappable(control)) {
        co_await Gestures::Tap(control);
    }
}

} // namespace Tarnwick::Brennova
