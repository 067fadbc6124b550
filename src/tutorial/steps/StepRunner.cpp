/*
 * Drives a menu tutorial as a chain of steps. Execute stores the index, blocks touches and starts
 * RunStep, which lets touches through once the step shows and then watches that it can still be
 * done. OnComplete tears the step down and calls Execute for the next index. The chain ends when
 * an index has no info, which sets the finished flag.
 */
#include "tutorial/steps/StepRunner.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Toggle.h"

namespace Tarnwick::Brennova {

namespace {

/// Longer than any screen takes to answer the press that a step asks for.
constexpr float UnreachableSeconds = 1.5f;

} // namespace

void StepRunner::Describe(Fields& fields) {
    fields("CurrentIndex", CurrentIndex)("IsDebug", IsDebug)("Dependencies", Dependencies);
    fields("_touchBlocker", _touchBlocker);
}

void StepRunner::ReadStoredIndex() {
    if (!IsDebug) {
        CurrentIndex = std::max(Preferences::GetInt(IndexKey(), 0), 0);
    }
}

void StepRunner::SwitchToTab(const std::string& toggleName) const {
    Find("Foo/" + toggleName)->Get<Toggle>()->SetIsOn(true);
}

void StepRunner::StartBetweenSteps(Routine routine) {
    BlockTouches(true);
    StartRoutine(UnblockOnFailure(std::move(routine)));
}

Routine StepRunner::UnblockOnFailure(Routine routine) {
    try {
        co_await routine;
    } catch (const std::exception&) {
        // A failed routine never gets to the point that lifts the block, so without this the menu
        // would stay locked.
        BlockTouches(false);
        throw;
    }
}

void StepRunner::Execute() {
    NFTUEStepInfo* info = InfoAt(CurrentIndex);
    if (!info) {
        Preferences::SetInt(FinishedKey(), 1);
        BlockTouches(false);
        return;
    }
    // Stored before the step runs, so a step that is cut short is the one to resume from.
    Preferences::SetInt(IndexKey(), CurrentIndex);
    StartBetweenSteps(RunStep(info, BehaviourAt(CurrentIndex)));
}

Routine StepRunner::RunStep(NFTUEStepInfo* info, NFTUEStepBehaviour* behaviour) {
    using enum NFTUEStepBehaviour::Progress;
    if (!behaviour) {
        throw std::out_of_range(fmt::format("The tutorial has no behaviour for step {}", CurrentIndex));
    }
    co_await behaviour->ExecuteRoutine(*info);
    // Going on from here would advance the index although the step was not passed over.
    if (behaviour->GetProgress() == Exited) {
        co_return;
    }
    // An unreachable step skips the wait and is passed over with touches still blocked.
    if (behaviour->GetProgress() == Shown) {
        BlockTouches(false);
        co_await WaitWhileReachable(info);
    }
    OnPassOver();
    OnComplete();
}

Routine StepRunner::WaitWhileReachable(const NFTUEStepInfo* info) {
    const Ref<Object> rewardsOverlay = Find("Overlay");
    for (float unreachableFor = 0; unreachableFor < UnreachableSeconds;) {
        co_await NextFrame();
        // Only an unbroken stretch counts: after 1 second out of reach, a single good frame starts
        // again from 0. While the "Overlay" object is active, the step counts as well.
        const bool isWell = rewardsOverlay->IsActiveInHierarchy() ||
                            (NFTUEStepBehaviour::IsReachable(*info) && !NFTUEStepBehaviour::IsCovered(*info));
        unreachableFor = isWell ? 0 : unreachableFor + Time::Delta(TimeBase::Real);
    }
}

void StepRunner::OnComplete() {
    // Exit reads CurrentIndex, so it must come before Next. The old routines must be stopped
    // before Execute, or the new step's routine would be stopped with them.
    Exit();
    StopAllRoutines();
    Next();
    Execute();
}

void StepRunner::Exit() {
    if (NFTUEStepBehaviour* behaviour = BehaviourAt(CurrentIndex)) {
        behaviour->Exit();
    }
}

const NFTUEStepInfo* StepRunner::ShownStep() {
    const NFTUEStepBehaviour* behaviour = BehaviourAt(CurrentIndex);
    const bool isShown = behaviour && behaviour->GetProgress() == NFTUEStepBehaviour::Progress::Shown;
    return isShown ? InfoAt(CurrentIndex) : nullptr;
}

} // namespace Tarnwick::Brennova
