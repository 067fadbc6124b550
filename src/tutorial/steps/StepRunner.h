#pragma once

#include "tutorial/steps/NFTUEStepBehaviour.h"

namespace Tarnwick::Brennova {

/// What the runners of both menu tutorials share: it stores each step's index, runs the step, and goes on to the next.
///
/// A stored step whose spotlight blocks all else must never trap the player. So between steps the menu takes no
/// touches, and a step that cannot be done, or no longer can, is passed over.
class StepRunner : public Component {
public:
    int CurrentIndex = 0;
    /// Starts at the index that content gives, not at the stored one.
    bool IsDebug = false;
    std::vector<NFTUEDependency> Dependencies;

    /// Runs the step at CurrentIndex, or marks the tutorial as finished when there is none.
    void Execute();
    /// Ends the running step, with every routine of it, and runs the next.
    virtual void OnComplete();
    void Exit();
    void Next() { ++CurrentIndex; }

    /// The step on the screen, or null.
    const NFTUEStepInfo* ShownStep();

    bool IsBetweenSteps() const { return _touchBlocker->IsActiveSelf(); }

    void Describe(Fields& fields) override;

protected:
    virtual std::string PartId() const = 0;
    /// Both are null past the end.
    virtual NFTUEStepInfo* InfoAt(int index) = 0;
    virtual NFTUEStepBehaviour* BehaviourAt(int index) = 0;
    /// Undoes what a step that is passed over may have left locked.
    virtual void OnPassOver() {}

    std::string FinishedKey() const { return "IsMetaFTUE" + PartId() + "Finished"; }
    void ReadStoredIndex();
    Ref<Object> Find(std::string_view path) const { return FindDependency(Dependencies, path); }
    void SwitchToTab(const std::string& toggleName) const;
    /// Keeps touches from the menu until the next step shows. When the routine fails, it lets them through again.
    void StartBetweenSteps(Routine routine);
    void BlockTouches(bool isBlocked) const { _touchBlocker->SetActive(isBlocked); }

private:
    std::string IndexKey() const { return "FTUE" + PartId() + "_Current_Index"; }
    Routine UnblockOnFailure(Routine routine);
    Routine RunStep(NFTUEStepInfo* info, NFTUEStepBehaviour* behaviour);
    Routine WaitWhileReachable(const NFTUEStepInfo* info);

    /// Covers the menu, below the spotlight and the chest screen.
    Ref<Object> _touchBlocker;
};

} // namespace Tarnwick::Brennova
