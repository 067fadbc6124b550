#pragma once

#include <functional>

#include "battle/stage/Level.h"
#include "core/level/LevelInfoSO.h"
#include "core/view/ViewBase.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The end of a battle: a celebration and then the win's panel, or the loss's panel. It starts hidden.
class ResultView final : public Core::UI::ViewBase {
public:
    using Action = std::function<void()>;
    using LevelInfo = Brennova::Level::Data::LevelInfo;

    /// The record must outlive the view.
    void Init(const LevelInfo& levelInfo, int totalCombatCount, Level& level, CharacterManager& chars);
    /// Once in a battle, before the view is shown. `value` is true for a win.
    void Bind(bool value, Action onContinue, Action onExit, Action onRetry);
    /// Starts the confetti and the fireworks.
    void PlayWinParticles();

    void Describe(Fields& fields) override;
    void Expose(Actions& actions) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(bool value) override;

    void BindWin();
    void BindLoss();
    void Wire(Ref<Button> button, Action action);
    void OnLevelFinished(Level& level);
    void ShowWinPanel();
    void SchedulePlayWin(float delay);
    void PlayWin();
    void SkipCelebrations();
    void PlaySound();
    Routine RepeatWinParticlesRoutine(float duration, float interval);
    Routine WinParticlesRoutine(float fireworkInterval);

    // The three delays are in real time.
    Ref<Object> _winView;
    Ref<Button> _skipButton;
    Ref<Button> _winContinueButton;
    Ref<Object> _winAnimationRoot;
    float _winAnimationDelay = 0;
    Ref<Label> _winTitleText;

    Ref<Object> _loseView;
    Ref<Button> _loseContinueButton;
    Ref<Label> _progressText;
    Ref<Label> _loseTitleText;
    Ref<Object> _loseAnimationRoot;
    float _loseAnimationDelay = 0;
    Ref<Button> _exitButton;
    Ref<Button> _retryButton;

    Ref<Label> rewardText;
    float winPanelDelay = 0;
    Template<ParticleSystem> confetti;
    /// Destroys itself.
    Template<ParticleSystem> firework;

    /// Whether the level was won.
    bool _contex = false;
    int _totalCombatCount = 0;
    Ref<Level> _level;
    const LevelInfo* _levelInfo = nullptr;
    Ref<CharacterManager> _chars;
};

} // namespace Tarnwick::Brennova::Stage::UI
