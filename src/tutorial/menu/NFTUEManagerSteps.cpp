/*
 * Fills in the current step's Target, ArrowTarget and Control, and starts the routine that watches
 * for the player's action. Most of these routines poll the game's own state, such as a claimed
 * reward, a level or an open view, rather than the press itself. Some locks outlast the step that
 * sets them, so the order of the steps matters. The last step leaves a listener behind that
 * records the tutorial as finished.
 */
#include "tutorial/menu/NFTUEManager.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Toggle.h"
#include "meta/cards/CharacterView.h"
#include "meta/levels/RewardItemView.h"

// The first menu tutorial's script. Each trigger waits for its screen, says what to show and arms its completion.

namespace Tarnwick::Brennova {

/// The level's chests.
Routine NFTUEManager::Step1Trigger() {
    co_await Seconds(0.5f);
    Info().Target = Find("LevelInfo/Reward");
    CompleteOnTap();
}

/// Claim the last one.
Routine NFTUEManager::Step2Trigger() {
    co_await EndOfFrame();
    Info().Target = Find("LevelInfo/Reward");
    Info().ArrowTarget = Info().Control = FindNamed<Main::UI::RewardItemView>(Find("LevelInfo"), "Reward_1_5");
    // The arguments must name the same reward as the control above, or the step would wait for a
    // different claim.
    StartRoutine(CompleteStep2("1", 5));
}

Routine NFTUEManager::CompleteStep2(std::string levelId, int waveId) {
    return CompleteOn([this, levelId, waveId] { return LevelRepo->IsMilestoneRewardClaimed(levelId, waveId); },
                      NextFrame());
}

/// Open the roster.
Routine NFTUEManager::Step3Trigger() {
    co_await WaitUntilHidden(Find("Overlay"));
    Info().PointAt(Find("Foo/RosterToggle"));
    StartRoutine(CompleteStep3());
}

/// Meet the recruit.
Routine NFTUEManager::Step4Trigger() {
    co_await Seconds(0.5f);
    Roster().SelectRecruitCard();
    co_await EndOfFrame();
    Roster().LockNavigationTo("UpdateButton", false);
    Info().Target = Roster().NavigationView()->Find("Frame");
    CompleteOnTap();
    co_await EndOfFrame();
}

/// Open his details.
Routine NFTUEManager::Step5Trigger() {
    co_await EndOfFrame();
    // After a restart at this step BeginFtue opens the roster but selects no card, so the
    // selection is made here again.
    Roster().SelectRecruitCard();
    co_await EndOfFrame();
    Roster().LockNavigationTo("UpdateButton");
    co_await EndOfFrame();
    Info().Target = Roster().NavigationView()->Find("Frame");
    Info().ArrowTarget = Find("RosterView/SelectedView/Frame/NavigationView");
    Info().Control = Roster().ShownButton("UpdateButton");
    StartRoutine(CompleteStep5());
}

/// His stats.
Routine NFTUEManager::Step6Trigger() {
    Find("Overlay")->SetActive(true);
    co_await Seconds(0.75f);
    Find("Overlay")->SetActive(false);
    Info().Target = Find("CharacterDetailView/Main/Context");
    // Both locks outlast this step: Step9Trigger lifts the one on closing, and CompleteStep9 the
    // one on the tabs. Until then the player stays on this page to upgrade.
    Roster().LockDetailTabs(true);
    Roster().LockDetailClose(true);
    StartRoutine(CompleteStep6());
}

// Arms the tap and returns at once; the step itself ends later, in the dismissAction. Step 15 ends
// the same way.
Routine NFTUEManager::CompleteStep6() {
    CompleteOnTap();
    co_return;
}

/// Upgrade him.
Routine NFTUEManager::Step7Trigger() {
    co_await EndOfFrame();
    Info().Target = Find("CharacterDetailView/Main");
    Info().ArrowTarget = Info().Control = Find("CharacterDetailView/Main/UpgradeButton");
    StartRoutine(CompleteStep7());
}

Routine NFTUEManager::CompleteStep7() {
    const auto level = [this] { return characterRepo->GetCharacterStatus(RosterGuide::Recruit).Level; };
    // The goal is fixed once, when the routine is made, while level() is read at each test. From
    // level 1 the goal is 2; when the step runs a second time it starts from 2 and waits for 3.
    return CompleteOn([level, goal = level() + 1] { return level() == goal; }, EndOfFrame());
}

/// Close the details.
Routine NFTUEManager::Step9Trigger() {
    co_await EndOfFrame();
    Info().PointAt(Find("CharacterDetailView/Main/CloseButton"));
    // The close button was locked during the stats and upgrade steps and has to work now, as
    // closing is what ends this step.
    Roster().LockDetailClose(false);
    StartRoutine(CompleteStep9());
}

Routine NFTUEManager::CompleteStep9() {
    while (Find("CharacterDetailView")->IsActiveInHierarchy()) {
        co_await NextFrame();
    }
    // The tabs stay locked until the view is gone, so they can't be used in place of the close
    // button.
    Roster().LockDetailTabs(false);
    OnComplete();
}

/// Tap his card.
Routine NFTUEManager::Step10Trigger() {
    // CompleteStep10 waits for the card to become the current selection. A selection left from an
    // earlier step would pass it without a tap.
    Selection::Clear();
    Roster().NavigationView()->SetActive(false);
    co_await Seconds(0.75f);
    co_await EndOfFrame();
    Info().PointAt(Roster().RecruitCard());
    StartRoutine(CompleteStep10());
}

Routine NFTUEManager::CompleteStep10() {
    // The card is looked up once and kept. Without the null test, a card that wasn't found would
    // equal an empty selection and end the step.
    return CompleteOn([card = Roster().RecruitCard()] { return card && Selection::Current() == card; }, NextFrame());
}

/// Choose him for the team.
Routine NFTUEManager::Step11Trigger() {
    // Step 10 leaves the card selected, but a restart at this step doesn't, so it is selected
    // again before its button is looked up.
    Roster().SelectRecruitCard();
    co_await EndOfFrame();
    Roster().LockNavigationTo("SelectButton");
    Info().Target = Roster().NavigationView()->Find("Frame");
    Info().ArrowTarget = Info().Control = Roster().ShownButton("SelectButton");
    StartRoutine(CompleteStep11());
}

/// The team.
Routine NFTUEManager::Step12Trigger() {
    co_await EndOfFrame();
    Info().Target = Find("CharacterSelectionView/MiddleUp/TeamView");
    Roster().LockTeamCards(true);
    StartRoutine(CompleteStep12());
}

Routine NFTUEManager::CompleteStep12() {
    // The cards are locked while the team is just being shown. The lock must be off before step
    // 13, which has the player tap one of them.
    CompleteOnTap([this] { Roster().LockTeamCards(false); });
    co_return;
}

/// Put him in Achilles' place.
Routine NFTUEManager::Step13Trigger() {
    co_await EndOfFrame();
    Info().PointAt(FindNamed<Main::UI::CharacterView>(Find("CharacterSelectionView"), "ACHILLES"));
    StartRoutine(CompleteStep13());
}

Routine NFTUEManager::CompleteStep13() {
    // The repository is asked, not the screen, so the step ends when the recruit really counts as
    // selected.
    return CompleteOn([this] { return characterRepo->GetCharacterStatus(RosterGuide::Recruit).IsSelected; },
                      NextFrame());
}

/// Back to the main tab.
Routine NFTUEManager::Step14Trigger() {
    // The search includes hidden objects because the picker may still be covering the tabs at this
    // point.
    Info().Target = Info().Control = FindNamed<Toggle>(Find("Foo"), "MainToggle", Hidden::Include);
    // The picker covers the tabs until its two cards have traded places.
    const std::function<bool()> isPickerGone = [this] { return !Find("CharacterSelectionView")->IsActiveSelf(); };
    co_await WaitBrieflyUntil(isPickerGone);
    co_await EndOfFrame();
    StartRoutine(CompleteStep14());
}

/// The level that is won.
Routine NFTUEManager::Step15Trigger() {
    co_await Seconds(0.75f);
    Info().Target = Find("LevelInfo/LevelImage/Frame");
    StartRoutine(CompleteStep15());
}

/// Turn to the next.
Routine NFTUEManager::Step16Trigger() {
    co_await EndOfFrame();
    Info().Target = Info().Control = FindNamed<Button>(Find("LevelInfo"), "NextButton", Hidden::Include);
    // The picture changes when the page has turned. A second press until then would turn past the next level.
    const Ref<Button> next = Info().Control->Get<Button>();
    next->Clicked.Subscribe(this, [this, next] {
        // The handler removes itself at the first press, so it acts once. If no step is shown by
        // then, BlockTouches gets false and puts up no shield.
        next->Clicked.Unsubscribe(this);
        BlockTouches(ShownStep() != nullptr);
    });
    StartRoutine(CompleteStep16());
}

Routine NFTUEManager::CompleteStep16() {
    const Ref<Image> picture = Find("LevelInfo/LevelImage")->Get<Image>();
    // The sprite shown when the routine is made is kept for comparison, so the routine must start
    // before the page turns. Neighbouring levels need different pictures for the change to be
    // noticed.
    return CompleteOn([picture, first = picture->sprite] { return picture->sprite != first; }, NextFrame());
}

/// Fight.
Routine NFTUEManager::Step17Trigger() {
    co_await EndOfFrame();
    Info().Target = Info().Control = FindNamed<Button>(Find("MainView"), "FigthButton", Hidden::Include);
    StartRoutine(CompleteStep17());
}

// Doesn't call OnComplete: the tutorial counts as finished at the next scene change, whichever
// scene that is. If the game is closed before then, the flag stays unset and this step comes up
// again. The key is copied into the listener because FinishedKey() needs this object, which goes
// with the menu.
Routine NFTUEManager::CompleteStep17() {
    // The listener outlives the menu, so it touches nothing of it.
    const auto listener = std::make_shared<Subscription>();
    *listener = Scenes::Changed().Subscribe(Owner::WholeRun(), [listener, key = FinishedKey()](const std::string&) {
        // The listener holds its own subscription through the shared pointer, which lets it end
        // itself after one change of scene.
        Scenes::Changed().Unsubscribe(*listener);
        // The value 1 is what OnCreate looks for before it leaves the tutorial out.
        Preferences::SetInt(key, 1);
        Log::Info("[INFO] FTUE Part One is Finished.");
    });
    co_return;
}

} // namespace Tarnwick::Brennova
