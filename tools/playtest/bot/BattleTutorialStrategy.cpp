/*
 * Turns the tutorial's hints into touches: a tap on the hint itself, a tap in the spotlight's hole
 * while a TurnFinger is there, or else a drag from the hole to the spell's target or the marked
 * cells.
 */
#include "playtest/bot/BattleTutorialStrategy.h"

#include "playtest/Sight.h"
#include "playtest/bot/CastingStrategy.h"
#include "playtest/bot/PlacingStrategy.h"
#include "tutorial/battle/FTUEManager.h"

namespace Tarnwick::Brennova {

BlockShape MarkedCells() {
    BlockShape cells;
    for (const Ref<Object>& marker : FindInScene<FTUEManager>()->GetObject()->Children()) {
        cells.push_back(FindInScene<GridManager>()->MainGrid().GetXY(marker->Position()));
    }
    return cells;
}

bool BattleTutorialStrategy::IsInCharge() const {
    return FindInScene<FTUEManager>() && (SpotlightOverlay::Current() || FindInScene("TapHint"));
}

Routine BattleTutorialStrategy::Move() {
    if (const Ref<Object> hint = FindInScene("TapHint")) {
        return Gestures::Tap(hint);
    }
    // Without a hint IsInCharge has made sure of the overlay, so Move must not be called unless it
    // holds.
    const Vec2 hole = SpotlightOverlay::Current()->Hole().Center();
    if (FindInScene("TurnFinger")) {
        return Gestures::Tap(hole);
    }
    const Ref<Object> spellTarget = FindInScene("SpellTarget");
    return Gestures::Drag(hole, spellTarget ? TouchToAimAt(spellTarget->Position()) : TouchToCover(MarkedCells()));
}

} // namespace Tarnwick::Brennova
