/*
 * Builds the behaviours of one menu tutorial and decides when it is due. InitSteps ties each step
 * id to a trigger routine, which waits for the menu to settle, fills in the step's info with what
 * to point at, and arranges how the step completes. That is either a tap on the spotlight, through
 * the shared default options, or a condition that is polled. The spotlight itself is shown after
 * the trigger has returned, so targets must be set by then.
 */
#include "tutorial/menu/NFTUEPart2.h"

#include "engine/platform/Preferences.h"
#include "meta/commanders/CommanderSelectionView.h"
#include "meta/levels/LevelInfoView.h"
#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {

namespace {

using Main::UI::CommanderViewModel;

constexpr char TaughtLevel[] = "2";
constexpr int TaughtWave = 5;
constexpr char PlayerBar[] = "MainView/Top/Currency/Progression";

// Compares identity, not contents: the goal is met once the screen shows a different view model
// object.
bool IsAnother(const CommanderViewModel& shown, const Tracked* first, int) {
    return &shown != first;
}

bool IsUnlocked(const CommanderViewModel& shown, const Tracked*, int) {
    return shown.IsUnlocked();
}

// The match is exact: a commander who began at level 1 meets the goal at level 2.
bool IsOneLevelUp(const CommanderViewModel& shown, const Tracked*, int firstLevel) {
    return shown.Level() == firstLevel + 1;
}

bool IsAssigned(const CommanderViewModel& shown, const Tracked*, int) {
    return shown.IsSelected;
}

} // namespace

void NFTUEPart2::Describe(Fields& fields) {
    NFTUEPart::Describe(fields);
    fields("playerRepository", playerRepository)("levelRepo", levelRepo);
}

// The info is looked up when the trigger runs, not here, so an id that content lacks throws as its
// step starts. The arguments are copied into the trigger, which can therefore run long after
// InitSteps.
template <class... Parameters, class... Args>
void NFTUEPart2::AddStep(std::string id, Routine (NFTUEPart2::*trigger)(NFTUEStepInfo&, Parameters...), Args... args) {
    _stepBehaviours.emplace_back(_dependencies).AddTrigger([=, this] {
        return (this->*trigger)(GetStepInfo(id), args...);
    });
}

// The order of these calls gives each behaviour its index, while its info is found by id. Steps 7
// and 9 press the same button: the first press has to unlock the commander, the second to raise
// the level.
void NFTUEPart2::InitSteps() {
    using Self = NFTUEPart2;
    _prepareStep = Prepare();
    _stepBehaviours.clear();
    AddStep("00", &Self::ClaimMilestone);
    AddStep("0", &Self::ExplainAfterRewards, PlayerBar);
    AddStep("1", &Self::Explain, PlayerBar);
    AddStep("2", &Self::ClaimLevelUpChest);
    AddStep("3", &Self::OpenTab, "Foo/CommanderToggle", "CommanderSelectionView");
    AddStep("4", &Self::ExplainCommander);
    AddStep("5", &Self::PressForCommander, "Body/Top/NextButton", IsAnother);
    AddStep("6", &Self::ExplainCommander);
    AddStep("7", &Self::PressForCommander, "Body/Body/Bottom/Upgrade", IsUnlocked);
    AddStep("8", &Self::Explain, "CommanderSelectionView/Body/Top/Info/ProgressInfo/ShardProgressBar");
    AddStep("9", &Self::PressForCommander, "Body/Body/Bottom/Upgrade", IsOneLevelUp);
    AddStep("10", &Self::PressForCommander, "Body/Body/Bottom/Assign", IsAssigned);
    AddStep("11", &Self::Explain, "CommanderSelectionView/Body/Body/Body");
    AddStep("12", &Self::OpenTab, "Foo/MainToggle", "MainView");
    AddStep("13", &Self::Explain, "MainView/Bottom/CharacterView");
}

// The last played level must be exactly "2", so a player who has gone on to another level is not
// due. Wave 5 or any later one will do.
bool NFTUEPart2::IsDue() const {
    return Preferences::GetString(Main::UI::LastPlayedLevelKey, "0") == TaughtLevel &&
           levelRepo->GetLevelProgress(TaughtLevel).WaveId >= TaughtWave;
}

// Tests once. When the tutorial is not due the routine just ends, and nobody is told.
Routine NFTUEPart2::Prepare() {
    co_await Seconds(0.75f);
    if (IsDue()) {
        _stepPrepareCompleted();
    }
}

// Call it from a trigger: ExecuteRoutine resets the default options before the trigger and shows
// the spotlight with them after it.
void NFTUEPart2::CompleteOnTap() const {
    SpotlightOverlay::DefaultOptions().dismissAction = _stepCompleted;
}

void NFTUEPart2::CompleteOn(std::function<bool()> condition, Wait betweenTests) {
    StartRoutine(Owner(this).InThisScene(), CompleteWhen(std::move(condition), betweenTests, _stepCompleted));
}

Routine NFTUEPart2::ClaimMilestone(NFTUEStepInfo& info) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The name holds the same level and wave as TaughtLevel and TaughtWave, so all three must
    // change together.
    info.PointAt(Find("LevelInfo/Reward/RewardContainer")->Find("Reward_2_5"));
    CompleteOn([this] { return levelRepo->IsMilestoneRewardClaimed(TaughtLevel, TaughtWave); }, NextFrame());
}

Routine NFTUEPart2::ClaimLevelUpChest(NFTUEStepInfo& info) {
    const auto areAllClaimed = [this] { return playerRepository->GetLastUnclaimedLevel() <= 1; };
    co_await EndOfFrame();
    info.Target = Find(PlayerBar);
    // The hole goes round the whole bar, while the arrow and the press belong to the button inside
    // it. Both are set before the wait because isReady reads them.
    info.ArrowTarget = info.Control = info.Target->Find("Reward/RewardButton");
    co_await EndOfFrame();

    // The button comes only when the bar has counted up, and a quick player can be here before that.
    const std::function<bool()> isReady = [&] { return areAllClaimed() || NFTUEStepBehaviour::IsReachable(info); };
    // The wait keeps a reference to isReady, which lives in this routine's frame until the wait is
    // over. After a timeout ExecuteRoutine still judges whether the step can be shown.
    co_await WaitBrieflyUntil(isReady);
    // The claim is recorded as its chest screen opens, and that screen is not there after a restart.
    CompleteOn(areAllClaimed, EndOfFrame());
}

Routine NFTUEPart2::Explain(NFTUEStepInfo& info, std::string path) {
    co_await EndOfFrame();
    info.Target = Find(path);
    CompleteOnTap();
}

Routine NFTUEPart2::ExplainAfterRewards(NFTUEStepInfo& info, std::string path) {
    co_await WaitUntilHidden(Find("Overlay"));
    info.Target = Find(path);
    CompleteOnTap();
}

Routine NFTUEPart2::ExplainCommander(NFTUEStepInfo& info) {
    co_await WaitUntilHidden(Find("Overlay"));
    co_await Seconds(0.75f);
    info.Target = Find("CommanderSelectionView/Context");
    CompleteOnTap();
    co_await EndOfFrame();
}

// Any way of reaching the view completes the step, not just the toggle pointed at.
Routine NFTUEPart2::OpenTab(NFTUEStepInfo& info, std::string toggle, std::string view) {
    co_await EndOfFrame();
    co_await WaitUntilHidden(Find("Overlay"));
    info.PointAt(Find(toggle));
    CompleteOn(IsOnTab(Find("ScrollView"), view), EndOfFrame());
}

Routine NFTUEPart2::PressForCommander(NFTUEStepInfo& info, std::string path, CommanderGoal goal) {
    co_await EndOfFrame();
    info.PointAt(Find("CommanderSelectionView/" + path));
    const auto screen = Find("CommanderSelectionView")->Get<Main::UI::CommanderSelectionView>();
    // The starting commander and level are kept here, and the level as a plain number, because an
    // upgrade changes what the view model reports. The shown commander is read anew at each test.
    const Ref<CommanderViewModel> first = screen->CurrentCommander();
    const int firstLevel = first->Level();
    CompleteOn([=] { return goal(*screen->CurrentCommander(), first.Get(), firstLevel); }, EndOfFrame());
}

} // namespace Tarnwick::Brennova
