/*
 * Presents the end of a battle. Init must come before the view is enabled, because OnEnable reads
 * the level, and Bind before it is shown, because OnShow reads the outcome. A win waits for its
 * panel and its animation in two named routines, which the skip button can cut short, while OnShow
 * starts the particles. A loss shows its panel at once and delays just the animation. The reward
 * label is filled from the level, apart from either path.
 */
#include "battle/banners/ResultView.h"

#include <array>

#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/CoroutineHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/IListExtensions.h"

namespace Tarnwick::Brennova::Stage::UI {

namespace {

// The two pending steps of a win are started under these names, so that SkipCelebrations can stop
// them.
constexpr const char* WinPanelDelay = "WinPanelDelay";
constexpr const char* WinAnimDelay = "WinAnimDelay";

constexpr float CelebrationSeconds = 1440;
constexpr float SecondsBetweenBursts = 1.2f;
constexpr float SecondsBetweenRockets = 0.1f;
/// Out of sight below the field. The rockets all rise equally far, and so burst at five heights.
constexpr std::array<float, 5> LaunchHeights{-12, -10, -8, -6, -4};

} // namespace

void ResultView::Describe(Fields& fields) {
    fields("_winView", _winView)("_skipButton", _skipButton)("_winContinueButton", _winContinueButton);
    fields("_winAnimationRoot", _winAnimationRoot)("_winAnimationDelay", _winAnimationDelay);
    fields("_winTitleText", _winTitleText)("winPanelDelay", winPanelDelay);
    fields("_loseView", _loseView)("_loseContinueButton", _loseContinueButton)("_progressText", _progressText);
    fields("_loseAnimationRoot", _loseAnimationRoot)("_loseAnimationDelay", _loseAnimationDelay);
    fields("_loseTitleText", _loseTitleText)("_exitButton", _exitButton)("_retryButton", _retryButton);
    fields("rewardText", rewardText)("confetti", confetti)("firework", firework);
}

void ResultView::Expose(Actions& actions) {
    ViewBase::Expose(actions);
    actions("PlayWinParticles", this, &ResultView::PlayWinParticles);
}

void ResultView::Init(const LevelInfo& levelInfo, int totalCombatCount, Level& level, CharacterManager& chars) {
    _levelInfo = &levelInfo;
    _totalCombatCount = totalCombatCount;
    _level = &level;
    _chars = &chars;
}

void ResultView::Bind(bool value, Action onContinue, Action onExit, Action onRetry) {
    // Kept for OnShow, which starts the particles after a win.
    _contex = value;
    _winView->SetActive(false);
    _loseView->SetActive(false);
    // A loss has no celebration to skip.
    _skipButton->GetObject()->SetActive(value);
    if (value) {
        BindWin();
        Wire(_winContinueButton, std::move(onContinue));
    } else {
        BindLoss();
        Wire(_loseContinueButton, std::move(onContinue));
        Wire(_exitButton, std::move(onExit));
        Wire(_retryButton, std::move(onRetry));
    }
    AnalyticsEventManager::Log_level_end(value);
}

void ResultView::BindWin() {
    for (const auto& fighter : _chars->Characters()) {
        fighter->OnWin();
    }
    _winTitleText->text = _levelInfo->Title;
    _skipButton->Clicked.Subscribe(this, &ResultView::SkipCelebrations);
    CoroutineHelper::Instance()->PlayRoutine(this, WinPanelDelay, winPanelDelay, [this] { ShowWinPanel(); });
    // Both delays count from now, so the panel's is added in: with 3 and 0.5 the panel comes at 3
    // and the animation at 3.5.
    SchedulePlayWin(winPanelDelay + _winAnimationDelay);
}

void ResultView::BindLoss() {
    SoundManager::TryPlay("ChapterFail");
    _loseTitleText->text = _levelInfo->Title;
    _loseView->SetActive(true);
    // Counts the waves that are no longer remaining: 5 in all with 2 remaining reads "Dalga 3/5".
    const int wave = _totalCombatCount - _level->RemainingCombatCount();
    _progressText->text = fmt::format("Dalga {}/{}", wave, _totalCombatCount);
    const auto showAnimation = [this] { _loseAnimationRoot->SetActive(true); };
    CoroutineHelper::Instance()->PlayRoutine(this, _loseAnimationDelay, showAnimation);
}

// Gives a button its action and the click sound as two subscriptions. The skip button does not
// come through here and so makes no click sound.
void ResultView::Wire(Ref<Button> button, Action action) {
    button->Clicked.Subscribe(this, std::move(action));
    button->Clicked.Subscribe(this, &ResultView::PlaySound);
}

void ResultView::PlaySound() {
    SoundManager::TryPlay("ButtonClick");
}

void ResultView::OnEnable() {
    _level->Finished.Subscribe(this, &ResultView::OnLevelFinished);
    // The level may have finished while the view was disabled, and that event would have been
    // missed, so the rewards are also read at once.
    OnLevelFinished(*_level);
}

void ResultView::OnDisable() {
    // There is no level yet when the view is disabled before Init.
    if (_level) {
        _level->Finished.Unsubscribe(this);
    }
}

void ResultView::OnShow(bool value) {
    if (value && _contex) {
        PlayWinParticles();
    }
}

void ResultView::OnLevelFinished(Level& level) {
    // Rewards are summed by currency first, so several gold rewards show as one number. Without a
    // sum for gold the label keeps its text.
    for (const auto& sum : SumByCurrency(level.Rewards)) {
        if (sum.Id == Main::Wallet::GoldId) {
            rewardText->text = fmt::format("{}", sum.Value());
        }
    }
}

void ResultView::ShowWinPanel() {
    _winView->SetActive(true);
    _skipButton->GetObject()->SetActive(false);
}

void ResultView::SchedulePlayWin(float delay) {
    CoroutineHelper::Instance()->PlayRoutine(this, WinAnimDelay, delay, [this] { PlayWin(); });
}

void ResultView::PlayWin() {
    _winAnimationRoot->SetActive(true);
    SoundManager::TryPlay("ChapterWin");
}

void ResultView::SkipCelebrations() {
    // Both waits must be stopped, or the panel and the animation would be started a second time
    // later on.
    CoroutineHelper::Instance()->StopRoutine(WinPanelDelay);
    CoroutineHelper::Instance()->StopRoutine(WinAnimDelay);
    // The animation itself is switched on at once below. What this delay still holds back is the
    // win sound, which PlayWin plays after switching on the same root.
    SchedulePlayWin(_winAnimationDelay);
    ShowWinPanel();
    _winAnimationRoot->SetActive(true);
}

void ResultView::PlayWinParticles() {
    StartRoutine(RepeatWinParticlesRoutine(CelebrationSeconds, SecondsBetweenBursts));
}

Routine ResultView::RepeatWinParticlesRoutine(float duration, float interval) {
    // With 1440 seconds and 1.2 between bursts this makes about 1200 bursts. A duration of zero or
    // less makes none.
    for (; duration > 0; duration -= interval) {
        // Started without being awaited, so the interval runs from burst to burst and a long
        // shower may overlap the next one.
        StartRoutine(WinParticlesRoutine(SecondsBetweenRockets));
        co_await Seconds(interval);
    }
}

Routine ResultView::WinParticlesRoutine(float fireworkInterval) {
    const Ref<ParticleSystem> shower = Instantiate(confetti, nullptr, Vec2(0));
    // A copy, since the constant cannot be shuffled. Each burst thus uses all five heights once,
    // in a new order.
    auto heights = LaunchHeights;
    IListExtensions::Shuffle(heights);
    for (const float height : heights) {
        Instantiate(firework, nullptr, Vec2(0, height));
        co_await Seconds(fireworkInterval);
    }
    // The confetti object is kept until its particles have died out, and is then destroyed by this
    // routine.
    while (shower->IsAlive()) {
        co_await NextFrame();
    }
    shower->GetObject()->Destroy();
}

} // namespace Tarnwick::Brennova::Stage::UI
