/*
 * Taps through the steps that the scene's runners show: the control where a step has one, the
 * target otherwise.
 */
#include "playtest/bot/MenuTutorialStrategy.h"

#include "tutorial/steps/StepRunner.h"

namespace Tarnwick::Brennova {

bool MenuTutorialStrategy::IsInCharge() const {
    // Between steps it stays in charge, so that the strategies after it cannot tap into the gap.
    return std::ranges::any_of(FindAllInScene<StepRunner>(),
                               [](const auto& runner) { return runner->IsBetweenSteps() || runner->ShownStep(); });
}

Routine MenuTutorialStrategy::Move() {
    for (const Ref<StepRunner>& runner : FindAllInScene<StepRunner>()) {
        const NFTUEStepInfo* step = runner->ShownStep();
        if (step && NFTUEStepBehaviour::IsReachable(*step)) {
            co_await Gestures::Tap(step->Control ? step->Control : step->Target);
            co_return;
        }
    }
}

} // namespace Tarnwick::Brennova
