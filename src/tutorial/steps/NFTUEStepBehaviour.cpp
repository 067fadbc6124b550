/*
 * Runs one tutorial step and offers the waits that triggers are built from. ExecuteRoutine loads
 * the step's options, lets the trigger fill in the info, and then shows the spotlight with the
 * step's overlay if the target can be reached. _progress records how far that came, and Exit uses
 * it to stop a step whose trigger is still waiting.
 */
#include "tutorial/steps/NFTUEStepBehaviour.h"

#include "engine/ui/Pointer.h"
#include "engine/ui/Selectable.h"
#include "meta/shell/AnimationController.h"
#include "tutorial/spotlight/SpotlightOverlay.h"
#include "tutorial/steps/FtueOverlay.h"

namespace Tarnwick::Brennova {

namespace {

// The centre decides: an object partly off the screen counts as long as its middle is on it.
bool IsInSight(Ref<Object> object) {
    return object && object->IsActiveInHierarchy() &&
           Rect{Vec2(0), Screen::Size()}.Contains(SpotlightOverlay::ScreenBounds(object).Center());
}

bool AnswersAPress(Ref<Object> object) {
    const Ref<Selectable> control = IsInSight(object) ? object->GetBelow<Selectable>() : nullptr;
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

} // namespace

// There is one trigger, and a second call replaces it.
NFTUEStepBehaviour& NFTUEStepBehaviour::AddTrigger(std::function<Routine()> trigger) {
    _trigger = std::move(trigger);
    return *this;
}

bool NFTUEStepBehaviour::IsReachable(const NFTUEStepInfo& info) {
    // Where a tap dismisses the spotlight, the target need only be seen. Otherwise the player must
    // be able to press the control.
    return IsInSight(info.Target) && (info.Option->options.dismissOnTap || AnswersAPress(info.Control));
}

bool NFTUEStepBehaviour::IsCovered(const NFTUEStepInfo& info) {
    const Ref<Selectable> control = info.Control ? info.Control->GetBelow<Selectable>() : nullptr;
    return control && !Pointer::IsTappable(*control->GetObject());
}

Routine NFTUEStepBehaviour::ExecuteRoutine(NFTUEStepInfo& info) {
    if (!_trigger) {
        throw std::logic_error("The tutorial's step has no trigger");
    }
    // Copied before the trigger, which may add a dismiss action. This also clears the previous
    // step's action and leaves the shared asset as it was.
    SpotlightOverlay::DefaultOptions() = info.Option->options;
    _progress = Progress::Triggering;
    co_await _trigger();
    // Exit may have been called during the trigger's waits, and then nothing must be shown.
    if (_progress == Progress::Exited) {
        co_return;
    }
    if (!IsReachable(info)) {
        _progress = Progress::Unreachable;
        co_return;
    }
    SpotlightOverlay::Show(info.Target);
    ApplyOverlay(info);
    _progress = Progress::Shown;
}

// Call it right after Show, as it needs a current spotlight. The overlay becomes a child of the
// spotlight's object. Text is laid out round panelCenter, which the spotlight makes for options
// that have a frame sprite.
void NFTUEStepBehaviour::ApplyOverlay(const NFTUEStepInfo& info) {
    const Ref<Object> spotlight = SpotlightOverlay::Current()->GetObject();
    _overlay = Instantiate(info.Overlay, spotlight);
    _overlay->GetBelow<Label>()->text = info.Text;

    if (const Ref<FtueOverlay> overlay = _overlay->Get<FtueOverlay>()) {
        const Ref<Object> frame = spotlight->Find("panelCenter");
        overlay->SetPadding(info.TextPadding);
        overlay->ExecuteText(frame, info.TextDirection);
        overlay->ExecuteArrow(info.ArrowTarget ? info.ArrowTarget : frame, info.ArrowDirection);
        overlay->ShowInfo(info.ArrowDirection == Direction::None);
    }
}

void NFTUEStepBehaviour::Exit() {
    _progress = Progress::Exited;
    if (_overlay) {
        _overlay->Destroy();
    }
    // Passing false keeps the step from being reported as completed.
    SpotlightOverlay::Dismiss(false);
}

// The condition is tested before the first wait, so one that already holds completes without
// delay.
Routine CompleteWhen(std::function<bool()> condition, Wait betweenTests, std::function<void()> complete) {
    while (!condition()) {
        co_await betweenTests;
    }
    complete();
}

std::function<bool()> IsOnTab(Ref<Object> scroller, std::string view) {
    return [tabs = scroller->Get<AnimationController>(), view = std::move(view)] { return tabs->CurentView() == view; };
}

// Returns after three real seconds even if the condition still fails, so the caller must not take
// it as met.
Routine WaitBrieflyUntil(const std::function<bool()>& condition) {
    const double patientUntil = Time::Now(TimeBase::Real) + 3;
    while (!condition() && Time::Now(TimeBase::Real) < patientUntil) {
        co_await NextFrame();
    }
}

Routine WaitUntilHidden(Ref<Object> object) {
    while (object->IsActiveInHierarchy()) {
        co_await NextFrame();
    }
    // Reached even when the object was hidden from the start, so callers resume no sooner than the
    // frame's end.
    co_await EndOfFrame();
}

} // namespace Tarnwick::Brennova
