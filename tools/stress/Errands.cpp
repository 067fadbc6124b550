/*
 * Brings a running game to known points by letting the bot play until a condition on the scene
 * holds. Await is the step they share, and it throws when the bot's patience runs out. The larger
 * errands are chains of the smaller ones: EnterLevel first reaches the level select, and
 * FinishTutorialsAndWin then also fights the battle.
 */
#include "stress/Errands.h"

#include "battle/phases/Phases.h"
#include "battle/stage/GameManager.h"
#include "meta/levels/LevelInfoView.h"
#include "playtest/Sight.h"
#include "stress/Progress.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

using Main::UI::LevelInfoView;
using Stage::State::ResultState;

namespace {

/// More than the longest battle and the tutorials together.
constexpr float PatienceSeconds = 2400;

void Await(Driver& driver, PlayStyle style, std::string_view goal, const std::function<bool()>& isReached) {
    // Another seed each time, so that a second try is not the first again.
    const bool isDone = Bot(driver, style, driver.options.seed + Time::Frame()).PlayUntil(isReached, PatienceSeconds);
    Require(isDone, "The bot is stuck in {} at speed {}, on its way to {}", Scenes::CurrentName(), Time::Speed(), goal);
}

bool ShowsLevelSelect() {
    const Ref<LevelInfoView> view = Scenes::CurrentName() == "Menu" ? FindInScene<LevelInfoView>() : nullptr;
    // A pending load could take the view away under the tap that follows.
    return view && !Scenes::IsLoadPending() && InputQueue::IsAtRest() &&
           (Sight::IsTappable(view->PrevButton->GetObject()) || Sight::IsTappable(view->NextButton->GetObject()));
}

const ResultState* Result() {
    const auto battle = FindInScene<Stage::GameManager>();
    // Null stands both for no battle and for a battle in another phase, so callers need one test.
    return battle ? dynamic_cast<const ResultState*>(&battle->CurrentLevel()->CurrentPhase()) : nullptr;
}

} // namespace

void ReachMenuTutorial(Driver& driver, int number) {
    // The scene before the menu is awaited first. A game that already stands in the menu would
    // otherwise meet the goal at once, before the tutorial is due.
    const std::string before = number == 1 ? "Tutorial" : "Level2";
    for (const std::string& scene : {before, std::string("Menu")}) {
        Await(driver, PlayStyle::Sensible, scene, [&] { return Scenes::CurrentName() == scene; });
    }
}

void ReachLevelSelect(Driver& driver, Tutorials tutorials) {
    // With AsDue the level select is enough, even while tutorials remain.
    Await(driver, PlayStyle::Sensible, "the level select",
          [=] { return (tutorials == Tutorials::AsDue || AreTutorialsFinished()) && ShowsLevelSelect(); });
}

void EnterLevel(Driver& driver, int index, Tutorials tutorials) {
    constexpr float PageSeconds = 1;
    constexpr int MostTaps = 30;
    // The view may turn a page by itself, so each tap is chosen anew.
    for (int tapsLeft = MostTaps; Scenes::CurrentName() == "Menu"; --tapsLeft) {
        Require(tapsLeft > 0, "Level {} cannot be entered", index + 1);
        ReachLevelSelect(driver, tutorials);
        const Ref<LevelInfoView> view = FindInScene<LevelInfoView>();
        const auto shown = std::ranges::find(view->Infos, view->TitleText->text, &Level::Data::LevelInfo::Title);
        // With index 4 wanted and 2 shown this is 2, so the next button is tapped. At 0 the fight
        // button is tapped, and leaving the menu ends the loop.
        const auto pages = index - (shown - view->Infos.begin());
        driver.Tap((pages < 0 ? view->PrevButton : pages > 0 ? view->NextButton : view->FightButton)->GetObject());
        driver.Play(PageSeconds);
    }
}

bool IsBattleOver() {
    return Result() != nullptr;
}

bool FightToTheEnd(Driver& driver, PlayStyle style) {
    Await(driver, style, "the battle's end", IsBattleOver);
    // Await returns only once a result exists, and nothing has played since, so the pointer is not
    // null.
    return Result()->IsWin();
}

void FinishTutorialsAndWin(Driver& driver, Tutorials tutorials) {
    // The monkey may have left a poor team.
    constexpr int MostTries = 3;
    // A lost battle costs one try, and the next begins by finding the way back to the level
    // select.
    for (int tries = 0; tries < MostTries; ++tries) {
        ReachLevelSelect(driver, tutorials);
        EnterLevel(driver, 0, tutorials);
        if (FightToTheEnd(driver, PlayStyle::Sensible)) {
            return;
        }
    }
    throw std::runtime_error("The bot cannot win the first level");
}

} // namespace Tarnwick::Brennova::Stress
