/*
 * Plays one seeded game from start to finish and checks its state along the way. The session is
 * itself the driver that the monkey, the bot and the errands act on, so all their frames pass
 * through PlayFrame and count towards the time that Romp watches. Begin must come first, since it
 * takes the opening ledger that Inspect compares with. Romp then alternates monkey and bot, and
 * ProvePlayable ends with a won level.
 */
#include "stress/Session.h"

#include "battle/banners/ResultView.h"
#include "battle/hud/HeaderView.h"
#include "battle/pause/PauseView.h"
#include "battle/stage/GameManager.h"
#include "playtest/Holdings.h"
#include "stress/Errands.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

namespace {

constexpr std::size_t StoryLength = 25;

/// What holds in a battle whenever the finger is up.
void CheckBattle(Stage::GameManager& battle, bool mayHaveCheated) {
    const bool isPaused = static_cast<bool>(FindInScene<Core::UI::PauseView>());
    if (isPaused) {
        Require(Time::Speed() == 0, "The battle runs at speed {} under the pause screen", Time::Speed());
        Require(!FindInScene<Stage::UI::ResultView>(), "The result has come under the pause screen");
    }
    // Debug keys may upset the mana, so it is not judged after one was pressed.
    Require(mayHaveCheated || battle.GetMana().Value() >= 0, "The mana is {}", battle.GetMana().Value());
    if (!isPaused && Scenes::CurrentName() != "Tutorial") {
        const auto header = FindInScene<Stage::UI::HeaderView>();
        const float chosen = header ? header->GetCurrentSpeed() : 1;
        Require(Time::Speed() == chosen, "The battle runs at speed {} instead of {}", Time::Speed(), chosen);
    }
}

} // namespace

// Frame lengths come from a second source, seeded with the inverted bits, so the number of frames
// played does not shift the choice of touches. The monkey keeps references to this session and its
// dice. Seeds divisible by 5 allow debug keys.
Session::Session(int seed) : _dice(seed), _frameDice(~seed), _monkey(*this, _dice, seed % 5 == 0) {
    options.seed = seed;
    options.screenHeight =
        Chance(_dice, 0.5f) ? _dice.Range(Screen::LeastHeight, Screen::GreatestHeight + 1) : Screen::LeastHeight;
    _hasUnevenFrames = Chance(_dice, 0.4f);
}

// The saves are written between two restarts, so that the game launches from them. The ledger is
// taken before the launch, which puts whatever the game does from then on under its check.
void Session::Begin() {
    Restart();
    if (options.seed % 2 == 0) {
        SaveVeteran(_dice.Range(1, static_cast<int>(Holdings::Levels().GetAllLevelInfo().size()) + 1));
    }
    _openingLedger = Ledger();
    Relaunch();
    // Few sessions would get as far as the menu tutorials by themselves.
    if (options.seed % 8 == 3 || options.seed % 8 == 7) {
        ReachMenuTutorial(*this, options.seed % 8 == 3 ? 1 : 2);
    }
}

void Session::Relaunch() {
    _frame.reset();
    Restart();
    // The battle that the key may have left stuck ends with the restart.
    _monkey.hasPressedDebugKey = false;
    OpenScene(App::FirstScene);
}

void Session::Romp(float seconds) {
    // Some sessions are nearly all the monkey's. In others the bot carries it far, and it strikes only briefly.
    const float longestOfBot = AnyMagnitude(_dice, 2, 120);
    // The time is looked at between acts, so the last one may run past the end.
    const double end = _seconds + seconds;
    while (_seconds < end) {
        for (int acts = RoundToInt(AnyMagnitude(_dice, 1, 80)); acts > 0 && _seconds < end; --acts) {
            BeforeMonkeyActs();
            Tell("the monkey " + _monkey.Act());
            Inspect();
        }
        if (Chance(_dice, 0.04f)) {
            const Figures achieved = Achievements();
            Relaunch();
            ++_restarts;
            Tell("restart");
            // Equality is asked for, not merely no loss: a restart must not add progress either.
            Require(Achievements() == achieved, "Progress was lost in a restart");
        } else if (Scenes::CurrentName().starts_with("Level") && Chance(_dice, 0.1f)) {
            // Left to itself, the monkey quits nearly every battle before its result.
            const PlayStyle style = Chance(_dice, 0.5f) ? PlayStyle::Sensible : PlayStyle::OnlyStart;
            std::ignore = Bot(*this, style).PlayUntil(IsBattleOver, static_cast<float>(end - _seconds));
            Tell("the bot plays on to the result");
        } else {
            const PlayStyle style = Chance(_dice, 0.8f) ? PlayStyle::Sensible : PlayStyle::Careless;
            const float stretch = AnyMagnitude(_dice, 0.3f, longestOfBot);
            // The bot's own seed is drawn from the dice, so its play repeats with the session's
            // seed.
            Bot(*this, style, _dice.Range(0, 1'000'000)).Play(stretch);
            Tell(fmt::format("the bot plays {:.1f} s", stretch));
        }
        Inspect();
    }
}

void Session::ProvePlayable() {
    // A battle that a debug key left stuck says nothing about whether the game can go on, so it is
    // abandoned first.
    if (_monkey.hasPressedDebugKey) {
        Relaunch();
    }
    Tell("the bot takes over");
    FinishTutorialsAndWin(*this);
    Inspect();
}

float Session::NextFrameLength() {
    if (!_hasUnevenFrames) {
        return FrameLength;
    }
    // About one frame in fifty is a hitch of 0.03 to 0.1 s; the others last from half to one and a
    // half times the usual length.
    return Chance(_frameDice, 0.02f) ? _frameDice.Range(0.03f, 0.1f) : FrameLength * _frameDice.Range(0.5f, 1.5f);
}

void Session::PlayFrame(App& app, float seconds) {
    // Adds the frame's length whatever the game's speed is, so time under the pause screen counts
    // too and Romp comes to its end.
    _seconds += seconds;
    app.Step(seconds, [&] {
        if (paintsEvery > 0 && Time::Frame() % paintsEvery == 0) {
            (_frame ? *_frame : _frame.emplace()).Build(0.5f);
        }
    });
}

void Session::Tell(const std::string& deed) {
    _story.push_back(fmt::format("{:.2f} s, {}: {}", _seconds, Scenes::CurrentName(), deed));
    if (_story.size() > StoryLength) {
        _story.pop_front();
    }
}

void Session::Inspect() {
    CheckLog(TakeErrors());
    CheckAccounts(_openingLedger);
    // While a scene is still loading, the battle is left unchecked.
    if (const auto battle = FindInScene<Stage::GameManager>(); battle && !Scenes::IsLoadPending()) {
        CheckBattle(*battle, _monkey.hasPressedDebugKey);
    }
}

} // namespace Tarnwick::Brennova::Stress
