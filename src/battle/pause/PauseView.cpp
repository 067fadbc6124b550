/*
 * Stops the game when the screen is enabled and works out how far the battle has come for the
 * strip of waves. Continuing puts the earlier speed back and hides the screen, while quitting
 * first asks through a pop-up.
 */
#include "battle/pause/PauseView.h"

#include <algorithm>

#include "core/runtime/TimeScale.h"
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Core::UI {

void PauseView::Describe(Fields& fields) {
    fields("levelNameText", levelNameText)("continueButton", continueButton)("quitButton", quitButton);
    fields("progressView", progressView)("boardInfoView", boardInfoView)("popUpView", popUpView);
    fields("popUpTitle", popUpTitle)("popUpBody", popUpBody);
}

// Has to run before the screen is shown, because OnEnable reads the level and the count of
// combats.
void PauseView::Bind(std::span<Stage::CombatConfigSO* const> combats, Stage::Level& runningLevel,
                     const std::string& title, Stage::CharacterManager& charManager) {
    totalCombatCount = static_cast<int>(combats.size());
    for (int index = 0; index < totalCombatCount; ++index) {
        if (combats[index]->SpawnConfig.ContainsBoss()) {
            bossWaveIndices.push_back(index);
        }
    }
    level = &runningLevel;
    levelNameText->text = title;
    boardInfoView->Bind(charManager);
}

void PauseView::OnCreate() {
    continueButton->Clicked.Subscribe(this, &PauseView::OnContinueButtonClick);
    quitButton->Clicked.Subscribe(this, &PauseView::OnQuitButtonClick);
}

void PauseView::OnEnable() {
    // Read before the stop, or continuing would go back to speed 0.
    timescale = TimeScale::Scale();
    TimeScale::SetScale(0);

    // The first wave is the current one even while it is still on the level's stack.
    const int beaten = std::max(totalCombatCount - level->RemainingCombatCount() - 1, 0);
    // With 5 combats and 3 still on the stack, 1 is beaten and 4 are passed as remaining, the
    // current one included. With all 5 on the stack the sum gives -1, which is raised to 0.
    progressView->Bind(beaten, totalCombatCount - beaten, bossWaveIndices);
}

void PauseView::OnContinueButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    TimeScale::SetScale(timescale);
    GetObject()->SetActive(false);
}

void PauseView::OnQuitButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    const Ref<Object> popUp = popUpView->GetObject();
    const auto quit = [] {
        // The start-up scene waits in game time.
        TimeScale::SetScale(1);
        Scenes::Load("Bootstrap");
    };
    // Cancelling hides only the question; the pause goes on beneath it.
    popUpView->Bind(popUpTitle, popUpBody, quit, [popUp] { popUp->SetActive(false); });
    popUp->SetActive(true);
}

} // namespace Tarnwick::Brennova::Core::UI
