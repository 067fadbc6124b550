/*
 * Drives a battle from phase to phase, each one showing its views in Start, putting them away in
 * End, and moving on when a view or the combat reports that it has finished. The phases share the
 * level, through which they reach the views, the current combat and the mana. A won wave raises
 * the soft cap and leads to the boost pick and the next wave, or to the result if no combat is
 * left; a lost one leads straight to the result.
 */
#include "battle/phases/Phases.h"

#include "battle/banners/LevelEntryView.h"
#include "battle/banners/PhaseTransitionView.h"
#include "battle/banners/ResultView.h"
#include "battle/banners/WaveClearView.h"
#include "battle/boosts/pick/RogueLikeView.h"
#include "battle/coins/CoinController.h"
#include "battle/hud/HeaderView.h"
#include "battle/hud/ManaView.h"
#include "battle/hud/PrepareView.h"
#include "battle/pause/PauseView.h"
#include "battle/spells/SpellBookView.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/CoroutineHelper.h"
#include "core/view/ViewAnimationHandler.h"

namespace Tarnwick::Brennova::Stage::State {

using namespace Stage::UI;

namespace {

/// The game time for which the field is left to be seen after a wave's last blow.
constexpr float AftermathSeconds = 2;
constexpr float SecondsBetweenCoins = 0.2f;

template <class T> Ref<T> View(Ref<Level> level) {
    return level->UIManager()->GetView<T>();
}

template <class T> void PlayAnim(Ref<Level> level, bool isOpening) {
    View<T>(level)->GetObject()->template Get<ViewAnimationHandler>()->PlayAnim(isOpening);
}

// The next phase is made only when the returned function is called, and the function holds the
// level, not the phase that asked for it.
template <class Phase> std::function<void()> GoTo(Ref<Level> level) {
    return [level] { level->TransitionTo(std::make_shared<Phase>()); };
}

void GoToResult(Ref<Level> level, bool isWin) {
    level->TransitionTo(std::make_shared<ResultState>(isWin));
    View<HeaderView>(level)->Show(false);
}

} // namespace

void EntryState::Start() {
    const auto view = View<LevelEntryView>(_context);
    view->Show(true);
    view->OnFinished.Subscribe(this, GoTo<PrePrepareState>(_context));
}

void EntryState::End() {
    View<LevelEntryView>(_context)->Show(false);
}

void PrePrepareState::Start() {
    const auto view = View<PrePrepareView>(_context);
    view->Show(true);
    view->OnFinished.Subscribe(this, GoTo<PrepareState>(_context));
}

void PrePrepareState::End() {
    View<PrePrepareView>(_context)->Show(false);
}

void PrepareState::Start() {
    Log::Info("PrepareState : Start");
    _context->Begin();
    View<ManaView>(_context)->Show(true);
    View<PrepareView>(_context)->Bind(this, [level = _context] {
        level->TransitionTo(std::make_shared<CombatState>());
        AnalyticsEventManager::Log_wave_start();
    });
    _context->IndicatorController().Show(_context->Current()->Wave().EnemyInfos());
    PlayAnim<PrepareView>(_context, true);
}

void PrepareState::End() {
    Log::Info("PrepareState : End");
    PlayAnim<PrepareView>(_context, false);
    View<PrepareView>(_context)->PrepareEndUpdates(false);
    _context->IndicatorController().Hide();
}

// Progress comes last, when the listener for the end of the fight and both mana clocks are already
// in place.
void CombatState::Start() {
    const Ref<Combat> combat = _context->Current();
    combat->Enact();
    combat->Finished.Subscribe(this, &CombatState::OnFinished);
    Log::Info("CombatState : Start");

    ManaController& mana = _context->ManaController();
    mana.AddEvents();
    mana.StartManaRegen();
    mana.StartMastery();
    PlayAnim<SpellBookView>(_context, true);
    combat->Progress();
}

// A loss earns no reward and no higher cap, and shows its result after the delay. A win with
// combats left waits just as long before the coins are counted, while the last win goes to the
// result at once.
void CombatState::OnFinished(Combat& combat, bool isSuccess) {
    combat.Dispose();
    combat.Finished.Unsubscribe(this);
    Log::Info("Combat Finished:{}", ParameterText(isSuccess));

    const Ref<Level> level = _context;
    // The delay is tied to this phase, but the action it runs captures the level.
    const auto afterAWhile = [this](std::function<void()> goOn) {
        CoroutineHelper::Instance()->InvokeDelayed(this, std::move(goOn), AftermathSeconds);
    };
    if (!isSuccess) {
        afterAWhile([level] { GoToResult(level, false); });
        return;
    }
    level->Rewards.push_back(&combat.Wave().Reward());
    // Done before the phase changes, because End refills the mana to the cap in force by then.
    level->ManaController().IncreaseSoftCap();
    if (level->HasCombat()) {
        afterAWhile(GoTo<WaveClearState>(level));
    } else {
        GoToResult(level, true);
    }
}

void CombatState::End() {
    AnalyticsEventManager::Log_wave_end();

    ManaController& mana = _context->ManaController();
    mana.StopManaRegen();
    mana.StopMastery();
    mana.ResetMana();
    // Must follow the reset, which would overwrite the bonus. With a cap of 120 and 12 seconds
    // left, the pool is set to 120 and then raised to 126.
    mana.ApplyMastery();
    mana.RemoveEvents();
    Log::Info("CombatState : End");

    View<ManaView>(_context)->Show(false);
    PlayAnim<SpellBookView>(_context, false);
    CollectCoins();
}

// Current() must still give the finished wave here, as its reward and coins are what is paid out.
void CombatState::CollectCoins() {
    const Wave& wave = _context->Current()->Wave();
    const auto counter = View<WaveClearView>(_context);
    const int reward = static_cast<int>(wave.Reward().Value());
    const int count = static_cast<int>(wave.CoinList().size());
    for (int i = 0; i < count; ++i) {
        const Ref<CoinController> coin = wave.CoinList()[i];
        // The last coin also carries what the division leaves: a reward of 17 over 5 coins is 3
        // each and 2 more on the last. A wave without coins skips the loop, and so the division by
        // 0.
        const int remainder = i == count - 1 ? reward % count : 0;
        // Coins set off one after another: the first at once, the fifth after 0.8 seconds.
        CoroutineHelper::Instance()->PlayRoutine(coin, Seconds(SecondsBetweenCoins * i),
                                                 [=] { coin->PlayCollect(counter, reward / count, remainder); });
    }
}

void WaveClearState::Start() {
    const auto banner = View<WaveClearView>(_context);
    banner->Bind(static_cast<int>(_context->Current()->Wave().Reward().Value()));
    banner->Show(true);

    const auto pick = View<RogueLikeView>(_context);
    // The end of the banner only opens the pick; the phase itself lasts until the pick is over.
    banner->OnFinished.Subscribe(this, [pick] { pick->Show(true); });
    pick->RoguelikeEnd.Subscribe(this, GoTo<PrePrepareState>(_context));
}

void WaveClearState::End() {
    View<WaveClearView>(_context)->Show(false);
}

void ResultState::Start() {
    _context->End();
    Log::Info("ResultState : Start");
    Log::Info("{} Result:{}", "ResultState", ParameterText(_result));
    // Spells and burns hit in real time, so the last enemy can fall under the pause screen.
    View<Core::UI::PauseView>(_context)->Show(false);
    Time::SetSpeed(1);

    const auto leave = [] { Scenes::LoadDeferred("Bootstrap"); };
    const auto retry = [] { Scenes::LoadDeferred(Scenes::CurrentName()); };
    const auto view = View<ResultView>(_context);
    // The first two actions both lead to the start-up scene, and the third loads the current scene
    // afresh.
    view->Bind(_result, leave, leave, retry);
    view->Show(true);
}

void ResultState::End() {
    Log::Info("ResultState : End");
    _context->Current()->End();
    View<ResultView>(_context)->Show(false);
}

} // namespace Tarnwick::Brennova::Stage::State
