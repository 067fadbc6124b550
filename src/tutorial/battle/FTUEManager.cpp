/*
 * Decides whether the battle tutorial runs, sets it up, and holds what its steps share. OnCreate
 * either withdraws the manager or puts the tutorial's cards and spell in place; OnStart then links
 * the steps through events, so that the end of the prepare view starts step 0 and a placement
 * leads on or back to its own start. Steps announce themselves through BeginStep and show their
 * panels through ShowPanel. When a phase or the level ends too early, AbandonStep takes down
 * whatever the running step has left on screen.
 */
#include "tutorial/battle/FTUEManager.h"

#include <algorithm>

#include "core/analytics/AnalyticsEventManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/startup/FTUECompleteHandler.h"
#include "engine/platform/Analytics.h"

namespace Tarnwick::Brennova {

void FTUEManager::Describe(Fields& fields) {
    _stage.Describe(fields);
    fields("isForcedToSuccess", isForcedToSuccess)("isDebug", isDebug)("debugLog", debugLog);
    fields("startToken", startToken)("endToken", endToken);
    fields("ftueDeck", ftueDeck)("prepareView", prepareView);
    fields("settingsOverlay", settingsOverlay)("hintManager", hintManager);
    fields("shuffleButton", shuffleButton)("shuffleImage", _shuffleFace.image)("shuffleSprite", _shuffleFace.sprite);
    fields("shuffleManaImage", _shuffleMana.image)("shuffleManaSprite", _shuffleMana.sprite);
    fields("fightButton", fightButton)("fightImage", _fightFace.image)("fightSprite", _fightFace.sprite);
    fields("fightIconImage", _fightIcon.image)("fightIconSprite", _fightIcon.sprite);

    fields("step1", step1)("step1Finger", step1Finger);
    // The rows are bound by reference, so that the fields described are the steps' own and not
    // those of a local copy.
    PlacementStep::Row& first = _step2.row;
    fields("step2", first.focus)("step2finger", first.finger)("step2Requirement", first.slot)("step2Text", first.text);
    fields("exampleActors", first.soldier)("step2Target", first.fingerTarget)("step2Target2", first.soldierTarget);
    PlacementStep::Row& next = _step3.row;
    fields("step3", next.focus)("step3finger", next.finger)("step3Requirement", next.slot)("step3Text", next.text);
    fields("exampleActors3", next.soldier)("step3Target", next.fingerTarget)("step3Target2", next.soldierTarget);
    fields("step4", step4)("step4finger", step4finger)("step4Requirement", step4Requirement);
    // The text described as step4Text belongs to this row because step 4 fills the grid through
    // _step5: its text and cells already show while the block is being turned.
    PlacementStep::Row& last = _step5.row;
    fields("step5", last.focus)("step5finger", last.finger)("step5Requirement", last.slot)("step4Text", last.text);
    fields("exampleActors5", last.soldier)("step5Target", last.fingerTarget)("step5Target2", last.soldierTarget);
    fields("gridPlacement", first.cells)("gridPlacement3", next.cells)("gridPlacement5", last.cells);
    fields("gridRotation4", gridRotation4);

    fields("step6", step6)("step6ManaCircleList", step6ManaCircleList);
    fields("step6ManaCostCircleList", step6ManaCostCircleList)("step7", step7)("step7Requirement", step7Requirement);
    fields("step8", step8)("step9", step9)("step9Collider", step9Collider);
    fields("step10", step10)("step10Frame", step10Frame)("step11", step11)("step11Waiting", step11Waiting);
    fields("step12", step12)("step12Finger", step12Finger);
    fields("step13", step13)("step13finger", step13finger)("targetTemplate", targetTemplate);
    fields("spellTargetPos", spellTargetPos)("step13Requirement", step13Requirement);
    fields("spellBookManager", spellBookManager)("spellDefinitionSO", spellDefinitionSO);
    fields("orginalSpellDefinitionSO", orginalSpellDefinitionSO)("spellItemWSController", spellItemWSController);
    fields("enemyPoser", enemyPoser)("exampleActors13", exampleActors13);
    fields("step13Target", step13Target)("step13Target2", step13Target2);
    fields("step14", step14)("step15", step15)("step15ManaTransform", step15ManaTransform);
    fields("step16", step16)("step16Focus", step16Focus);
}

void FTUEManager::OnCreate() {
    // This comes before the check below, so it also counts battles in which the tutorial
    // withdraws.
    AttributionClient().TrackEvent(startToken);
    debugLog->SetText("");
    // A missing key reads as 0, meaning not completed. Either reason to withdraw must be found
    // before the buttons, sprites, deck and spell book are touched, since this path undoes none of
    // that.
    if (Preferences::GetInt(FTUECompletedKey, 0) == 1 || !FitsThePlayer()) {
        _stage.gridManager->isRotateAllowed = true;
        settingsOverlay->SetActive(false);
        // It is removed only at the end of the frame, and must not start before.
        SetEnabled(false);
        Remove();
        return;
    }
    shuffleButton->interactable = false;
    fightButton->interactable = false;
    // Swap exchanges the shown sprite with the spare one, so a second call brings the first look
    // back. StartStep16 relies on this for the two shuffle looks; one more or one fewer swap in
    // between would leave the wrong sprite showing.
    for (SpareLook* look : {&_shuffleFace, &_shuffleMana, &_fightFace, &_fightIcon}) {
        look->Swap();
    }
    step0Overlay = Instantiate(_stage.overlayTemplate, _stage.canvas)->GetObject();
    _spellBookBulletTime = spellBookManager->BulletTime();
    // FitsThePlayer has already found this spell's Id in the book.
    PutInBook(spellDefinitionSO);
    _stage.puzzleBlockManager->GetDeck().AddCardToDeck(ftueDeck);

    // The whole deck is paid for at once: cards costing 2, 3 and 4 ask for 9 mana.
    float deckCost = 0;
    for (const CharacterCard& card : ftueDeck) {
        deckCost += card.ManaCost;
    }
    _stage.EnsureMana(deckCost);
}

// One whose preferences were lost comes here with another team or commander, and gets a plain battle.
bool FTUEManager::FitsThePlayer() const {
    // A character counts as part of the team if the block manager has a sprite for its type.
    const auto isInTeam = [&](const CharacterCard& card) {
        return static_cast<bool>(_stage.puzzleBlockManager->GetCharacterSpriteByType(card.CharacterType));
    };
    // The spell is looked up by Id, and a negative index means that the book does not hold it. An
    // empty deck passes the first test.
    return std::ranges::all_of(ftueDeck, isInTeam) && spellBookManager->GetIndexOfSpell(spellDefinitionSO->Id) >= 0;
}

void FTUEManager::OnStart() {
    AnalyticsEventManager::TutorialBegin(false);
    _stage.gridManager->isRotateAllowed = false;
    prepareView->OnFinished.Subscribe(this, &FTUEManager::StartStep0);

    // A refused placement starts the same step again. On success, clearing the grid is subscribed
    // ahead of the step's end, because the end starts the next step on the same grid: clearing
    // afterwards would reopen cells closed for that step.
    const auto wire = [this](PlacementStep& step, auto start, auto clearGrid, auto end) {
        step.Refused.Subscribe(this, start);
        step.Placed.Subscribe(this, clearGrid);
        step.Placed.Subscribe(this, end);
    };
    wire(_step2, &FTUEManager::StartStep2, &FTUEManager::ClearGrid2, &FTUEManager::EndStep2);
    wire(_step3, &FTUEManager::StartStep3, &FTUEManager::ClearGrid3, &FTUEManager::EndStep3);
    wire(_step5, &FTUEManager::StartStep5, &FTUEManager::ClearGrid5, &FTUEManager::EndStep5);
    // This covers a level that ends in the middle of a step, whichever step that is.
    _stage.gameManager->CurrentLevel()->Finished.Subscribe(this, &FTUEManager::OnLevelFinished);
}

// Lifts any touch block that the previous step's routine left behind, such as the one set by
// WaitForDrag, then records the step. Step 8 is logged as tutorial_progress_8, and a step begun
// again is logged again.
void FTUEManager::BeginStep(int number) {
    _currentStep = number;
    _stage.BlockTouches(false);
    if (isDebug) {
        debugLog->SetText(fmt::format("Step {}", number));
    }
    AnalyticsManager::TryLog(fmt::format("tutorial_progress_{}", number));
}

// Touches are freed first, since callers such as StartWithDelay block them while they wait and the
// player could not answer the panel otherwise. A panel shown through here also belongs in the list
// in AbandonStep, which unsubscribes and hides it.
void FTUEManager::ShowPanel(Ref<FTUEStepHandler> panel, void (FTUEManager::*passed)()) {
    _stage.BlockTouches(false);
    panel->GetObject()->SetActive(true);
    panel->StepPassed.Subscribe(this, passed);
}

void FTUEManager::PlaceTextAboveTray(Ref<FTUEStepHandler> panel) {
    // The panel's second child goes to half the width and a third of the height, in whole pixels:
    // 1125 by 2436 gives 562 and 812.
    panel->GetObject()->Child(1)->SetPosition(glm::floor(Screen::Size() / Vec2(2, 3)));
}

void FTUEManager::OnLevelFinished() {
    // OnPhaseChanged would otherwise answer a later change of state by starting step 16 in a
    // finished level.
    _stage.gameManager->CurrentLevel()->StateChanged.Unsubscribe(this);
    AbandonStep();
    // EndStep16 destroys this overlay, so it may be gone by the time the level finishes.
    if (settingsOverlay) {
        settingsOverlay->SetActive(false);
    }
}

// Clears away the current step without starting another; OnPhaseChanged goes on to step 16 by
// itself, while OnLevelFinished stops here. Routines are stopped first, so that none of them can
// wake up later and show a panel or move to the next step.
void FTUEManager::AbandonStep() {
    StopAllRoutines();
    TutorialStage::CloseSpotlight();
    // A routine stopped halfway may have blocked touches and can no longer free them.
    _stage.BlockTouches(false);
    step9Collider->Triggered.Unsubscribe(this);
    // It need not be known which step was running: all panels are unsubscribed and hidden,
    // including those that were never shown.
    for (const Ref<FTUEStepHandler>& panel : {step6, step7, step8, step9, step10, step11, step14, step15, step16}) {
        if (panel) {
            panel->StepPassed.Unsubscribe(this);
            panel->GetObject()->SetActive(false);
        }
    }
    for (const Ref<Object>& frame : {step10Frame, step15ManaTransform, step16Focus}) {
        frame->SetActive(false);
    }
    // This is empty if the battle ends before a step has set it.
    if (target) {
        target->Destroy();
    }
}

} // namespace Tarnwick::Brennova
