/*
 * Runs the battle tutorial's steps 0 to 7 on the board, each step setting up its scene and then
 * waiting for the player. Steps 1 and 6 wait on a panel, while steps 2, 3 and 5 wait for a drag
 * and then pass to a forced or an ordinary check. Step 4 polls the block's tiles and step 7 polls
 * for an object to become active. Most starts go through BeginBoardStep, which ends the routines
 * of the step before.
 */
#include <algorithm>

#include "core/runtime/CoroutineHelper.h"
#include "tutorial/battle/FTUEManager.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float StartBlockerLingerSeconds = 0.2f;
constexpr float RealSecondsAfterLastBlock = 1;

} // namespace

// Call it before starting the step's own routines, since it stops all those running on this
// component.
void FTUEManager::BeginBoardStep(int number) {
    BeginStep(number);
    StopAllRoutines();
    // The button unlocks itself whenever the mana changes.
    shuffleButton->interactable = false;
}

void FTUEManager::StartStep0() {
    // Keeps a later finish of the prepare view from taking the tutorial back to step 1.
    prepareView->OnFinished.Unsubscribe(this);
    EndStep0();
}

void FTUEManager::EndStep0() {
    // Step 1 is set up first, and the old overlay stays for another 0.2 seconds over the change.
    StartStep1();
    step0Overlay->Destroy(StartBlockerLingerSeconds);
}

void FTUEManager::StartStep1() {
    BeginBoardStep(1);
    _stage.ShowUntilTapped(step1, step1Finger, [this] { EndStep1(); });
}

void FTUEManager::StartStep2() {
    BeginBoardStep(2);
    const Ref<SpotlightOverlay> spotlight = _stage.ShowForTouching(_step2.row.focus);
    _step2.ShowFinger(spotlight)->AnimFinished.Subscribe(this, &FTUEManager::HandleAnim_Step2);
    FillGrid2();
    StartRoutine(Step2_Check1(spotlight));
}

Routine FTUEManager::Step2_Check1(Ref<SpotlightOverlay> step) {
    co_await _step2.WaitForDrag();
    // The flag is read only once the drag is done, so a change made during the wait still counts.
    StartRoutine(isForcedToSuccess ? Step2_Check2_ForcedSuccess(step) : Step2_Check2(step));
}

void FTUEManager::StartStep3() {
    BeginBoardStep(3);
    const Ref<SpotlightOverlay> spotlight = _stage.ShowForTouching(_step3.row.focus);
    _step3.ShowFinger(spotlight)->AnimFinished.Subscribe(this, &FTUEManager::HandleAnim_Step3);
    FillGrid3();
    StartRoutine(Step3_Check1(spotlight));
}

Routine FTUEManager::Step3_Check1(Ref<SpotlightOverlay> step) {
    co_await _step3.WaitForDrag();
    StartRoutine(isForcedToSuccess ? Step3_Check2_ForcedSuccess(step) : Step3_Check2(step));
}

void FTUEManager::StartStep4() {
    BeginBoardStep(4);
    const Ref<SpotlightOverlay> spotlight = _stage.ShowForTouching(step4);
    const Ref<Object> group = Instantiate(step4finger, spotlight->GetObject());
    PlaceAtHeight(group->Child(0), spotlight->Hole().max.y);
    const Vec2 block = step4Requirement->Position();
    group->Child(1)->Child(0)->SetPosition(block);
    // Sets the second marker off by the block's own size: for a block of 100 by 80, by -100 in x
    // and 80 in y.
    group->Child(1)->Child(1)->SetPosition(block + step4Requirement->Size() * Vec2(-1, 1));

    _stage.gridManager->isRotateAllowed = true;
    FillGrid4();
    StartRoutine(Step4_CheckRotation(spotlight));
}

Routine FTUEManager::Step4_CheckRotation(Ref<SpotlightOverlay> /*step*/) {
    while (!IsBlockTurned()) {
        _step5.KeepCardAffordable();
        co_await EndOfFrame();
    }
    // Lets one more frame end after the turn is seen before rotation is locked again.
    co_await EndOfFrame();
    _stage.gridManager->isRotateAllowed = false;
    EndStep4();
}

// The block's tiles are named after their cells.
bool FTUEManager::IsBlockTurned() const {
    // True once the block has a child for each listed cell: cell (2, 3) needs one named "2,3". An
    // empty list would count as turned at once.
    return std::ranges::all_of(gridRotation4, [&](Vec2i cell) {
        return static_cast<bool>(step4Requirement->Find(fmt::format("{},{}", cell.x, cell.y)));
    });
}

void FTUEManager::StartStep5() {
    BeginBoardStep(5);
    Ref<SpotlightOverlay> spotlight = SpotlightOverlay::Current();
    // Relies on the finger being the last child, as step 4 adds it to the spotlight after that is
    // made. Anything added behind it would be destroyed in its place.
    if (spotlight) {
        // It is step 4's, whose finger has done its work.
        spotlight->GetObject()->Children().back()->Destroy();
    } else {
        spotlight = _stage.ShowOpenAbove(_step5.row.focus);
    }
    _step5.ShowFinger(spotlight)->AnimFinished.Subscribe(this, &FTUEManager::HandleAnim_Step5);
    StartRoutine(Step5_Check1(spotlight));
}

Routine FTUEManager::Step5_Check1(Ref<SpotlightOverlay> step) {
    co_await _step5.WaitForDrag();
    StartRoutine(isForcedToSuccess ? Step5_Check2_ForcedSuccess(step) : Step5_Check2(step));
}

void FTUEManager::EndStep5() {
    CoroutineHelper::Instance()->PlayRoutine(this, RealSecondsAfterLastBlock, [this] { StartStep6(); });
}

void FTUEManager::StartStep6() {
    BeginBoardStep(6);
    _stage.gridManager->isRotateAllowed = true;
    for (std::size_t i = 0; i < step6ManaCostCircleList.size(); ++i) {
        // Label i shows the cost of card i, so the deck needs at least as many cards as there are
        // labels.
        step6ManaCostCircleList[i]->SetText(fmt::to_string(ftueDeck.at(i).ManaCost));
    }
    for (const Ref<Object>& circle : step6ManaCircleList) {
        circle->SetActive(true);
    }
    PlaceTextAboveTray(step6);
    ShowPanel(step6, &FTUEManager::EndStep6);
}

void FTUEManager::EndStep6() {
    for (const Ref<Object>& circle : step6ManaCircleList) {
        circle->SetActive(false);
    }
    StartStep7();
}

void FTUEManager::StartStep7() {
    // Uses BeginStep directly, so unlike the board steps it neither stops running routines nor
    // locks the shuffle button.
    BeginStep(7);
    step7->GetObject()->SetActive(true);
    _fightFace.Swap();
    _fightIcon.Swap();
    fightButton->interactable = true;
    StartRoutine(CheckStep7());
}

Routine FTUEManager::CheckStep7() {
    // Waits for the object to show up rather than for a click on the fight button, so the step
    // ends however the object became active.
    while (!step7Requirement->IsActiveInHierarchy()) {
        co_await EndOfFrame();
    }
    EndStep7();
}

void FTUEManager::EndStep7() {
    step7->GetObject()->SetActive(false);
    StartStep8();
}

} // namespace Tarnwick::Brennova
