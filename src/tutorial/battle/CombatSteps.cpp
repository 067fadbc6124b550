#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/TimeScale.h"
#include "engine/platform/Analytics.h"
#include "tutorial/battle/FTUEManager.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float OpeningSeconds = 1.5f;
constexpr float SecondsAfterCast = 1.5f;
constexpr float SecondsBeforeRefreshLesson = 1;

} // namespace

void FTUEManager::StartStep8() {
    BeginStep(8);
    _stage.gameManager->CurrentLevel()->StateChanged.Subscribe(this, &FTUEManager::OnPhaseChanged);
    step8->GetObject()->SetActive(true);
    StartRoutine(EndStep8WithDelay());
}

// The wave is over before its steps are: they would wait for enemies and a spell book that are gone.
void FTUEManager::OnPhaseChanged() {
    AbandonStep();
    RestoreSpell();
    TimeScale::SetScale(1);
    StartStep16();
}

Routine FTUEManager::EndStep8WithDelay() {
    co_await Seconds(OpeningSeconds);
    EndStep8();
}

void FTUEManager::EndStep8() {
    step8->GetObject()->SetActive(false);
    StartStep9();
}

void FTUEManager::StartStep9() {
    BeginStep(9);
    step9->GetObject()->SetActive(true);
    step9Collider->Triggered.Subscribe(this, &FTUEManager::EndStep9);
    TimeScale::SetScale(1);
    // A fast enemy has been there already, and the zone reports no second one.
    if (step9Collider->IsInvoked()) {
        EndStep9();
    }
}

void FTUEManager::EndStep9() {
    step9Collider->Triggered.Unsubscribe(this);
    StartStep10();
}

void FTUEManager::StartStep10() {
    BeginStep(10);
    step9->GetObject()->SetActive(false);
    TimeScale::SetScale(0);
    step10Frame->SetActive(true);
    ShowPanel(step10, &FTUEManager::EndStep10);
}

void FTUEManager::EndStep10() {
    step10Frame->SetActive(false);
    TimeScale::SetScale(1);
    StartStep11();
}

void FTUEManager::StartStep11() {
    BeginStep(11);
    step11->GetObject()->SetActive(true);
    StartRoutine(WaitForNextStep());
    enemyPoser->GetObject()->SetPosition(_stage.CellCenter(spellTargetPos));
    enemyPoser->Triggered.Subscribe(this, &FTUEManager::SetTargetEnemy);
}

Routine FTUEManager::WaitForNextStep() {
    co_await Seconds(step11Waiting);
    EndStep11();
}

void FTUEManager::StartStep14() {
    BeginStep(14);
    StartRoutine(StartWithDelay());
}

Routine FTUEManager::StartWithDelay() {
    // A spell that was held as the panel came would set the game going again when let go.
    _stage.BlockTouches(true);
    co_await Seconds(SecondsAfterCast);
    ShowPanel(step14, &FTUEManager::EndStep14);
    TimeScale::SetScale(0);
}

void FTUEManager::EndStep14() {
    TimeScale::SetScale(1);
    StartStep15();
}

void FTUEManager::StartStep15() {
    BeginStep(15);
    TimeScale::SetScale(0);
    PlaceTextAboveTray(step15);
    step15ManaTransform->SetActive(true);
    ShowPanel(step15, &FTUEManager::EndStep15);
}

void FTUEManager::EndStep15() {
    step15ManaTransform->SetActive(false);
    TimeScale::SetScale(1);
    StartStep16();
}

void FTUEManager::StartStep16() {
    BeginStep(16);
    _stage.gameManager->CurrentLevel()->StateChanged.Unsubscribe(this);
    _shuffleFace.Swap();
    _shuffleMana.Swap();
    StartRoutine(CheckStep16());
}

Routine FTUEManager::CheckStep16() {
    while (!shuffleButton->GetObject()->IsActiveInHierarchy()) {
        co_await EndOfFrame();
    }
    // Starting the wave now would hide the button that is about to be shown.
    _stage.BlockTouches(true);
    co_await Seconds(SecondsBeforeRefreshLesson);
    step16Focus->SetActive(true);
    ShowPanel(step16, &FTUEManager::EndStep16);
}

void FTUEManager::EndStep16() {
    if (isDebug) {
        debugLog->SetText("END");
    }
    AnalyticsEventManager::TutorialBegin(true);
    hintManager->GetObject()->SetActive(true);
    hintManager->StartHintCounter();
    AttributionClient().TrackEvent(endToken);
    step16Focus->SetActive(false);
    settingsOverlay->Destroy();
}

} // namespace Tarnwick::Brennova
