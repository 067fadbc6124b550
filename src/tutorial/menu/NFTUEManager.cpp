/*
 * Builds the list of step behaviours, returns the menu to the screen of the stored step, and
 * offers the ways in which a step can end. Navigation is nested: details and selection are reached
 * through the roster, and the roster through the main tab. A step ends either by a tap, through
 * the spotlight's dismissAction, or by a routine that polls a condition; both lead to OnComplete.
 */
#include "tutorial/menu/NFTUEManager.h"

#include "engine/platform/Preferences.h"
#include "meta/levels/LevelInfoView.h"
#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {

namespace {

/// Lets a screen that was just opened settle.
Routine Settle() {
    co_await EndOfFrame();
    co_await Seconds(0.5f);
}

} // namespace

void NFTUEManager::Describe(Fields& fields) {
    StepRunner::Describe(fields);
    fields("LevelRepo", LevelRepo)("characterRepo", characterRepo)("StepInfo", StepInfo);
}

void NFTUEManager::OnCreate() {
    if (Preferences::GetInt(FinishedKey(), 0) == 1) {
        return;
    }
    if (IsDebug) {
        // Step 2 waits for the reward of level 1 at wave 5, so debugging starts with that wave
        // reached.
        LevelRepo->GetLevelProgress("1").WaveId = 5;
    }
    // A later step has the player turn the page, so claiming the level's chests must not.
    Find("LevelInfo")->Get<Main::UI::LevelInfoView>()->AutomaticNavigate = false;

    using Self = NFTUEManager;
    // The position in this list is the step index, counted from 0: index 11 runs Step12Trigger.
    // Step7Trigger stands at 6 and 7, which keeps the later numbers in line. StepInfo must follow
    // the same order.
    for (const auto trigger :
         {&Self::Step1Trigger, &Self::Step2Trigger, &Self::Step3Trigger, &Self::Step4Trigger, &Self::Step5Trigger,
          &Self::Step6Trigger, &Self::Step7Trigger, &Self::Step7Trigger, &Self::Step9Trigger, &Self::Step10Trigger,
          &Self::Step11Trigger, &Self::Step12Trigger, &Self::Step13Trigger, &Self::Step14Trigger, &Self::Step15Trigger,
          &Self::Step16Trigger, &Self::Step17Trigger}) {
        _stepBehaviours.emplace_back(Dependencies).AddTrigger([this, trigger] { return (this->*trigger)(); });
    }
    StartBetweenSteps(BeginFtue());
}

Routine NFTUEManager::BeginFtue() {
    ReadStoredIndex();
    co_await EndOfFrame();
    // The narrow ranges are tested first because 3 to 13 contains them. Index 12 opens the
    // selection, 7 the details and 9 just the roster; 2 or 14 needs no navigation.
    if (CurrentIndex == 11 || CurrentIndex == 12) {
        co_await NavigateSelectionView();
    } else if (CurrentIndex >= 5 && CurrentIndex <= 8) {
        co_await NavigateDetailsView();
    } else if (CurrentIndex >= 3 && CurrentIndex <= 13) {
        co_await NavigateRosterView();
    } else {
        co_await EndOfFrame();
    }
    Execute();
}

Routine NFTUEManager::NavigateMainView() {
    SwitchToTab("MainToggle");
    co_await Settle();
}

Routine NFTUEManager::NavigateRosterView() {
    co_await NavigateMainView();
    SwitchToTab("RosterToggle");
    co_await Settle();
}

Routine NFTUEManager::NavigateDetailsView() {
    co_await NavigateRosterView();
    Roster().SelectRecruitCard();
    co_await EndOfFrame();
    Roster().Press({"UpdateButton", "InfoButton"});
    co_await Settle();
}

Routine NFTUEManager::NavigateSelectionView() {
    co_await NavigateRosterView();
    Roster().SelectRecruitCard();
    co_await EndOfFrame();
    Roster().Press({"SelectButton"});
    co_await Settle();
}

// Triggers put on four kinds of lock and leave it to later code to lift them. This lifts all four,
// whichever are on.
void NFTUEManager::OnPassOver() {
    Roster().UnlockNavigation();
    Roster().LockDetailTabs(false);
    Roster().LockDetailClose(false);
    Roster().LockTeamCards(false);
}

void NFTUEManager::CompleteOnTap(std::function<void()> undoLocks) {
    // This changes shared default options, so it has to run before the step's spotlight is shown.
    SpotlightOverlay::DefaultOptions().dismissAction = [self = Ref<NFTUEManager>(this), undoLocks] {
        // Calling an empty std::function would throw.
        if (undoLocks) {
            undoLocks();
        }
        self->OnComplete();
    };
}

Routine NFTUEManager::CompleteOn(std::function<bool()> condition, Wait betweenTests) {
    return CompleteWhen(std::move(condition), betweenTests, [this] { OnComplete(); });
}

Routine NFTUEManager::CompleteOnTab(const std::string& view) {
    return CompleteOn(IsOnTab(Find("ScrollView"), view), EndOfFrame());
}

Routine NFTUEManager::CompleteWhenOpened(Ref<Object> screen) {
    while (!screen->IsActiveInHierarchy()) {
        co_await NextFrame();
    }
    // The lock set by the trigger holds until the screen is open, so the player can't wander off
    // before that.
    Roster().UnlockNavigation();
    OnComplete();
}

} // namespace Tarnwick::Brennova
