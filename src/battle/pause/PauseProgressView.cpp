/*
 * Builds a strip of wave icons with separators between them, then slides it so that the current
 * wave sits at the origin. Bind creates the items at once, but the slide waits in a routine for
 * the end of the frame. ResetView stops that routine and empties the strip, and has to run before
 * the next Bind, which only adds.
 */
#include "battle/pause/PauseProgressView.h"

#include <algorithm>

#include "engine/ui/Layout.h"

namespace Tarnwick::Brennova::Core::UI {

void PauseProgressView::Describe(Fields& fields) {
    fields("waveNumberText", waveNumberText)("waveStringContainer", waveStringContainer);
    fields("remainingWaveTemplate", remainingWaveTemplate)("beatenWaveTemplate", beatenWaveTemplate);
    fields("bossWaveTemplate", bossWaveTemplate)("separatorTemplate", separatorTemplate);
}

void PauseProgressView::Bind(int beatenWaveCount, int remainingCombatCount, const std::vector<int>& bossWaveIndices) {
    waveNumberText->text = fmt::format("Dalga {}", beatenWaveCount + 1);
    for (int wave = 0; wave < beatenWaveCount + remainingCombatCount; ++wave) {
        if (wave > 0) {
            Instantiate(separatorTemplate, waveStringContainer);
        }
        // The boss look is for waves still ahead; a beaten boss wave looks like the other beaten
        // ones.
        const auto& ahead = std::ranges::count(bossWaveIndices, wave) > 0 ? bossWaveTemplate : remainingWaveTemplate;
        Instantiate(wave < beatenWaveCount ? beatenWaveTemplate : ahead, waveStringContainer);
    }
    StartRoutine(ForceRebuildLayoutDelayed(beatenWaveCount));
}

void PauseProgressView::ResetView() {
    StopAllRoutines();
    for (const Ref<Object>& item : waveStringContainer->Children()) {
        item->Destroy();
        // It lives on to the end of the frame, and must not be counted should the strip be built again before that.
        item->SetParent(nullptr);
    }
}

Routine PauseProgressView::ForceRebuildLayoutDelayed(int waveIndex) {
    waveStringContainer->SetActive(false);
    co_await EndOfFrame();
    waveStringContainer->SetActive(true);

    // Separators take the odd places, so wave 3 is child 6. At least one wave must remain, or
    // there is no such child.
    const Ref<Object> current = waveStringContainer->Child(2 * waveIndex);
    Log::Info("{} | {}", current->Name(), current->AnchoredPosition().x);
    // The shift below needs the positions that this gives: an item at x 240 moves the strip to
    // -240.
    RebuildLayout(waveStringContainer);
    waveStringContainer->SetAnchoredPosition(
        {-current->AnchoredPosition().x, waveStringContainer->AnchoredPosition().y});
}

} // namespace Tarnwick::Brennova::Core::UI
