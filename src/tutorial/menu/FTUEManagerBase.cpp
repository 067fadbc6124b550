/*
 * Picks up a menu tutorial where the stored flag and step index left it. A finished one does
 * nothing, a started one goes straight to BeginFtue, and a new one first runs its preparation, if
 * it has any. BeginFtue opens the commander that the current step needs, then executes the step.
 */
#include "tutorial/menu/FTUEManagerBase.h"

#include "engine/platform/Preferences.h"
#include "meta/commanders/CommanderSelectionView.h"

namespace Tarnwick::Brennova {

namespace {

constexpr int NotStarted = -1;
constexpr int Started = 0;
constexpr int Finished = 1;

/// The commander that the screen shows at a step of the second tutorial, when that step is on the commanders' tab.
std::optional<int> CommanderAtStep(int index) {
    // Indices 5 and 6 give commander 0, and 7 to 13 give 1; 4 or 14 gives none.
    if (index < 5 || index > 13) {
        return std::nullopt;
    }
    return index <= 6 ? 0 : 1;
}

} // namespace

void FTUEManagerBase::Describe(Fields& fields) {
    StepRunner::Describe(fields);
    fields("NFTUEPart", NFTUEPart);
}

void FTUEManagerBase::OnCreate() {
    const int flag = Preferences::GetInt(FinishedKey(), NotStarted);
    if (flag == Finished) {
        return;
    }
    // The part gets its dependencies and both callbacks before its steps are set up or any routine
    // can report back.
    NFTUEPart->SetDependencies(Dependencies);
    NFTUEPart->Complete([self = Ref<FTUEManagerBase>(this)] { self->OnComplete(); });
    NFTUEPart->PrepareComplete([self = Ref<FTUEManagerBase>(this)] { self->OnPreparationCompleted(); });
    NFTUEPart->InitSteps();
    ReadStoredIndex();

    if (flag != NotStarted) {
        StartBetweenSteps(BeginFtue());
    } else if (NFTUEPart->HasPrepare()) {
        BlockTouches(NFTUEPart->IsDue());
        StartRoutine(BeginPreparation());
    } else {
        OnPreparationCompleted();
    }
}

Routine FTUEManagerBase::BeginPreparation() {
    co_await EndOfFrame();
    StartRoutine(NFTUEPart->GetStepPrepare());
}

void FTUEManagerBase::OnPreparationCompleted() {
    // The flag is written after the preparation, so a restart in the middle of it runs the
    // preparation again.
    Preferences::SetInt(FinishedKey(), Started);
    StartBetweenSteps(BeginFtue());
}

Routine FTUEManagerBase::BeginFtue() {
    co_await EndOfFrame();
    if (const std::optional<int> commander = CommanderAtStep(CurrentIndex)) {
        co_await NavigateCommanderView(*commander);
    } else {
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
    Execute();
}

Routine FTUEManagerBase::NavigateCommanderView(int commanderIndex) {
    SwitchToTab("CommanderToggle");
    Find("CommanderSelectionView")->Get<Main::UI::CommanderSelectionView>()->Bind(commanderIndex);
    co_await Seconds(0.5f);
}

void FTUEManagerBase::OnComplete() {
    // The part's routines are stopped before the base class completes the step, so none of them
    // runs on into what follows.
    StopRoutines(NFTUEPart);
    StepRunner::OnComplete();
}

NFTUEStepInfo* FTUEManagerBase::InfoAt(int index) {
    return NFTUEPart->HasStep(index) ? nullptr : NFTUEPart->GetStepInfo(index);
}

} // namespace Tarnwick::Brennova
