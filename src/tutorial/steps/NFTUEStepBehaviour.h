#pragma once

#include "tutorial/steps/NFTUEStepInfo.h"

namespace Tarnwick::Brennova {

class IFTUEStepBehaviour {
public:
    virtual ~IFTUEStepBehaviour() = default;
    virtual void Exit() = 0;
};

/// Runs one step of a menu tutorial: its trigger, which waits for the screen, finds the target and arms the step's
/// completion; then the spotlight and the text.
class NFTUEStepBehaviour final : public IFTUEStepBehaviour {
public:
    enum class Progress { Triggering, Shown, Unreachable, Exited };

    /// The trigger does the looking up, so nothing is kept of the dependencies.
    explicit NFTUEStepBehaviour(const std::vector<NFTUEDependency>& /*dependencies*/) {}

    NFTUEStepBehaviour& AddTrigger(std::function<Routine()> trigger);

    /// Shows nothing when the step completes during its trigger, or when the player could not do what it asks.
    Routine ExecuteRoutine(NFTUEStepInfo& info);
    void ApplyOverlay(const NFTUEStepInfo& info);
    void Exit() override;

    Progress GetProgress() const { return _progress; }

    /// Whether the step's target is on the screen and its control, if it has one, answers a press.
    static bool IsReachable(const NFTUEStepInfo& info);
    /// Whether something lies over the control of a step that is shown.
    static bool IsCovered(const NFTUEStepInfo& info);

private:
    std::function<Routine()> _trigger;
    Ref<Object> _overlay;
    Progress _progress = Progress::Exited;
};

/// Calls back the first time the condition holds: at once, or after one of the waits.
Routine CompleteWhen(std::function<bool()> condition, Wait betweenTests, std::function<void()> complete);

/// A condition: the tab scroller on that object has come to rest on that view.
std::function<bool()> IsOnTab(Ref<Object> scroller, std::string view);

/// Gives up after a few seconds, since the menu takes no touches meanwhile.
Routine WaitBrieflyUntil(const std::function<bool()>& condition);

/// Lasts for as long as the object is shown, and then to the end of that frame.
Routine WaitUntilHidden(Ref<Object> object);

/// A step's description or behaviour; null out of range.
template <class T> T* ItemAt(std::vector<T>& steps, int index) {
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

} // namespace Tarnwick::Brennova
