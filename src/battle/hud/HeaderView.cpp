/*
 * Turns clicks into the pause screen or the next game speed, and keeps the wave number in step
 * with the level. Bind supplies the level and the total, and each later change of combat works out
 * the wave from the combats that remain. The result goes to the label, the run's data and the
 * analytics.
 */
#include "battle/hud/HeaderView.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/TimeScale.h"
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Stage::UI {

void HeaderView::Describe(Fields& fields) {
    fields("speedButton", speedButton)("speedText", speedText)("pauseButton", pauseButton)("waveText", waveText);
    fields("speedOptions", speedOptions)("_roguelikeConsistentData", _roguelikeConsistentData)("pauseView", pauseView);
}

// With an empty list, GetCurrentSpeed would read past the end and ChangeTimeScale would take a
// remainder by zero.
void HeaderView::Check() const {
    if (speedOptions.empty()) {
        throw std::invalid_argument("speedOptions needs at least one speed");
    }
}

void HeaderView::OnCreate() {
    // The scale is shared by the whole game, so a speed set earlier would otherwise carry over.
    TimeScale::SetScale(1);
    speedButton->Clicked.Subscribe(this, &HeaderView::OnSpeedButtonClick);
    pauseButton->Clicked.Subscribe(this, &HeaderView::OnPauseButtonClick);
    _roguelikeConsistentData->Init("ClearedWaveCount", _currentCombatIndex);
}

void HeaderView::Bind(int combatCount, Level& runningLevel) {
    totalCombatCount = combatCount;
    level = &runningLevel;
    level->CombatChanged.Subscribe(this, &HeaderView::OnCombatChanged);
    // The label starts at wave 1, while _currentCombatIndex stays 0 until the first change of
    // combat.
    RefreshWaveText(1);
}

void HeaderView::RefreshWaveText(int currentCombatIndex) {
    waveText->text = fmt::format("{}/{}", currentCombatIndex, totalCombatCount);
}

void HeaderView::OnCombatChanged() {
    // With 10 combats in all and 7 remaining, this is wave 3.
    _currentCombatIndex = totalCombatCount - level->RemainingCombatCount();
    RefreshWaveText(_currentCombatIndex);
    _roguelikeConsistentData->Init("ClearedWaveCount", _currentCombatIndex);
    AnalyticsEventManager::AddData("Wave", _currentCombatIndex);
}

void HeaderView::OnSpeedButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    ChangeTimeScale();
}

void HeaderView::ChangeTimeScale() {
    // After the last speed comes the first again: with three options, index 2 leads to 3 % 3 = 0.
    currentSpeedOptionIndex = (currentSpeedOptionIndex + 1) % speedOptions.size();
    TimeScale::SetScale(GetCurrentSpeed());
    speedText->text = fmt::format("{}x", GetCurrentSpeed());
}

void HeaderView::OnPauseButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    pauseView->SetActive(true);
}

} // namespace Tarnwick::Brennova::Stage::UI
