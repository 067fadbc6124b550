/*
 * Gives the tutorial steps their spotlights, spare mana and a shield against touches. The showing
 * methods write their options into the defaults SpotlightOverlay shares before they call Show. For
 * a step passed by a tap, the tap starts a fade on the host, and the end of the spotlight's object
 * then raises StepPassed. CloseSpotlight breaks that chain before it closes.
 */
#include "tutorial/battle/TutorialStage.h"

#include "tutorial/battle/StepHandlers.h"

namespace Tarnwick::Brennova {

namespace {

// These are positions among the spotlight's children and must follow any change to their order.
constexpr int TopPanelChild = 0;
constexpr int FrameChild = 4;
constexpr float TapFrameMultiplier = 1.4f;
constexpr float TouchFrameMultiplier = 1.7f;
constexpr float TapFingerLift = 100;

Ref<SpotlightOverlay> StyleFrame(Ref<SpotlightOverlay> spotlight, float frameMultiplier) {
    const Ref<Image> frame = spotlight->GetObject()->Child(FrameChild)->Get<Image>();
    frame->color = Color();
    frame->pixelsPerUnitMultiplier = frameMultiplier;
    return spotlight;
}

} // namespace

void PlaceAtHeight(Ref<Object> object, float y) {
    object->SetPosition({object->Position().x, y});
}

void TutorialStage::Describe(Fields& fields) {
    fields("overlayTemplate", overlayTemplate)("canvas", canvas);
    fields("puzzleBlockWSContainer", puzzleBlockWSContainer)("puzzleBlockManager", puzzleBlockManager);
    fields("gridManager", gridManager)("gameManager", gameManager)("gridValidTemplate", gridValidTemplate);
    fields("optionStep1", optionStep1)("optionStep2", optionStep2);
}

void TutorialStage::EnsureMana(float cost) const {
    if (Player::Mana& mana = gameManager->GetMana(); !mana.IsManaEnough(cost)) {
        // Mana is set to the cost, not raised by it: 2 against a cost of 3 becomes 3, while 7
        // stays 7.
        mana.SetValue(cost);
    }
}

void TutorialStage::BlockTouches(bool isBlocking) {
    // The blocker is made at the first call, even one that passes false, and from then on is just
    // switched on and off.
    if (!_blocker) {
        _blocker = Instantiate(overlayTemplate, canvas)->GetObject();
    }
    _blocker->SetActive(isBlocking);
}

void TutorialStage::ShowUntilTapped(Ref<Object> target, const Template<>& finger, std::function<void()> passed) const {
    SpotlightOverlay::DefaultOptions() = optionStep1->options;
    const Ref<SpotlightOverlay> spotlight = StyleFrame(SpotlightOverlay::Show(target), TapFrameMultiplier);
    const Ref<Object> object = spotlight->GetObject();
    // The callback hangs on the spotlight's object going away, not on the tap, so the next step
    // doesn't begin under a fading spotlight.
    object->Add<FTUEStepHandler>()->StepPassed.Subscribe(&host, std::move(passed));
    const auto fadeOut = [this, spotlight] { host.StartRoutine(spotlight->FadeOut()); };
    Instantiate(overlayTemplate, object)->Clicked.Subscribe(&host, fadeOut);
    PlaceAtHeight(Instantiate(finger, object)->Child(0), target->Position().y + TapFingerLift);
}

Ref<SpotlightOverlay> TutorialStage::ShowOpenAbove(Ref<Object> target) const {
    SpotlightOverlay::DefaultOptions() = optionStep2->options;
    const Ref<SpotlightOverlay> spotlight = SpotlightOverlay::Show(target);
    spotlight->GetObject()->Child(TopPanelChild)->Get<Image>()->color = Color{0, 0, 0, 0};
    return spotlight;
}

Ref<SpotlightOverlay> TutorialStage::ShowForTouching(Ref<Object> target) const {
    return StyleFrame(ShowOpenAbove(target), TouchFrameMultiplier);
}

void TutorialStage::CloseSpotlight() {
    if (const Ref<SpotlightOverlay> spotlight = SpotlightOverlay::Current()) {
        if (const auto handler = spotlight->GetObject()->Get<FTUEStepHandler>()) {
            // Closing would otherwise raise StepPassed through the handler. Spotlights from
            // ShowOpenAbove get no handler here, hence the test.
            handler->StepPassed.Clear();
        }
        spotlight->Close();
    }
}

} // namespace Tarnwick::Brennova
