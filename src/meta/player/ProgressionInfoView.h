#pragma once

#include <optional>
#include <string>

#include "core/player/PlayerRepositorySO.h"
#include "core/view/ViewBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/widgets/SliderAnimator.h"

namespace Tarnwick::Brennova::Main::UI {

/// The player's level and experience bar, and the button that offers the chest of each level reached.
class ProgressionInfoView final : public Core::UI::ViewBase {
public:
    Ref<Label> LevelText;
    Ref<Label> ExpText;
    Ref<Label> CapText;
    Ref<Slider> ExpSlider;
    /// Of each step: the bar fills once for every level crossed.
    float BarFillDuration = 1;
    Ease BarFillEase = Ease::Linear;

    void Describe(Fields& fields) override;
    /// After the chest service, to which it subscribes.
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreate() override { sliderAnimator.emplace(ExpSlider); }
    void OnEnable() override;
    void OnDisable() override;

    /// The experience held; the top level, which cannot be left, counts as full.
    int Experience() const;
    float Share(int level, int exp) const;
    void ShowLevel(int level);
    /// Counts the experience label from one share of the level's cap to another.
    std::function<void(float)> CountExperience(int level, float from, float to) const;
    void AnimateRefresh();
    void OnLevelCrossed();

    void DisableRewardButton();
    /// Level 0 is none.
    void EnableRewardButton(int level);

    Player::PlayerRepositorySO* _repo = nullptr;
    Wallet::WalletRepositorySO* _walletRepo = nullptr;
    Ref<Object> levelIcon;
    Ref<Button> rewardButton;
    Ref<Object> rewardIndicator;
    Ref<Animator> animator;
    std::string interactableAnimTrigger;
    std::string notInteractableAnimTrigger;
    Ref<Player::ProgressionInfo> _context;
    const Wallet::Currency* _expCurrency = nullptr;
    /// What the bar shows, or will once it has played.
    int _level = 1;
    int _exp = 0;
    bool isOutdated = false;
    std::optional<SliderAnimator> sliderAnimator;
};

} // namespace Tarnwick::Brennova::Main::UI
