/*
 * Shows the player's level and experience, and animates the way from the values last shown to the
 * current ones. _level and _exp belong to the display, while _context and _expCurrency give the
 * real progress. Enabling the view copies the real values across without animation; AnimateRefresh
 * later builds one step per level crossed plus a final one. The reward button is off while the
 * steps play and is offered again by their finishing callback.
 */
#include "meta/player/ProgressionInfoView.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Tweens.h"
#include "meta/chests/ChestOpeningManager.h"

namespace Tarnwick::Brennova::Main::UI {

void ProgressionInfoView::OnEnable() {
    _context = &_repo->Entity().ProgressionInfo;
    _expCurrency = &_walletRepo->Entity().GetCurrency(_repo->ExperienceCurrencyId);
    _level = _context->Level();
    _exp = Experience();

    const Ref<ChestOpeningManager> chests = ChestOpeningManager::Instance();
    chests->RewardsProcessed.Subscribe(this, [this] { isOutdated = true; });
    chests->AnimationEnded.Subscribe(this, [this] {
        if (isOutdated) {
            AnimateRefresh();
        }
    });

    // A run still playing from before would overwrite the values set directly below.
    sliderAnimator->Stop();
    ShowLevel(_level);
    ExpText->text = std::to_string(_exp);
    ExpSlider->SetValue(Share(_level, _exp));
    DisableRewardButton();
    // With no unclaimed level this returns at once, which leaves the button in the disabled state
    // set just before.
    EnableRewardButton(_repo->GetLastUnclaimedLevel());
    AnalyticsEventManager::AddData("PlayerLevel", _context);
}

void ProgressionInfoView::OnDisable() {
    if (const Ref<ChestOpeningManager> chests = ChestOpeningManager::Instance()) {
        chests->RewardsProcessed.Unsubscribe(this);
        chests->AnimationEnded.Unsubscribe(this);
    }
}

// Returning the cap at the top level makes Share come out as 1, whatever the wallet holds.
int ProgressionInfoView::Experience() const {
    const int level = _context->Level();
    return level >= _repo->TopLevel() ? _repo->GetLevelCap(level) : static_cast<int>(_expCurrency->Value());
}

float ProgressionInfoView::Share(int level, int exp) const {
    return static_cast<float>(exp) / static_cast<float>(_repo->GetLevelCap(level));
}

void ProgressionInfoView::ShowLevel(int level) {
    LevelText->text = std::to_string(level);
    CapText->text = std::to_string(_repo->GetLevelCap(level));
}

// Works in shares of the cap, like the slider: with a cap of 200, from 0.25 to 0.75, the label
// reads 100 halfway. The cast cuts off fractions, so the finishing callback of AnimateRefresh
// writes the exact figure.
std::function<void(float)> ProgressionInfoView::CountExperience(int level, float from, float to) const {
    const auto cap = static_cast<float>(_repo->GetLevelCap(level));
    return [this, cap, from, to](float t) {
        ExpText->text = std::to_string(static_cast<int>(cap * std::lerp(from, to, Saturated(t))));
    };
}

void ProgressionInfoView::AnimateRefresh() {
    DisableRewardButton();
    const float startValue = Share(_level, _exp);
    float from = startValue;
    std::vector<SliderAnimation> steps;
    // Going from level 3, half full, to level 5, the label counts from half to the cap of level 3,
    // from 0 to the cap of level 4, and the final step starts from 0 at level 5. The exchange
    // gives the old share to the first step alone. Each lambda copies its level, as _level has
    // moved on before the steps play.
    for (; _level < _context->Level(); ++_level) {
        steps.push_back({startValue, 1, BarFillDuration, BarFillEase, [this, level = _level] { ShowLevel(level); },
                         CountExperience(_level, std::exchange(from, 0), 1), [this] { OnLevelCrossed(); }});
    }

    // Both fields now describe the end of the animation, although it has yet to start.
    _exp = Experience();
    const float endValue = Share(_level, _exp);
    const auto arrive = [this] {
        ShowLevel(_level);
        Tweens::PunchScale(levelIcon, Vec2(0.75f), 1.5f, 1, 1);
    };
    steps.push_back(
        {startValue, endValue, BarFillDuration, BarFillEase, arrive, CountExperience(_level, from, endValue)});

    // The unclaimed level is looked up now and kept, whereas _exp is read when the callback runs.
    const auto finish = [this, unclaimed = _repo->GetLastUnclaimedLevel()] {
        ExpText->text = std::to_string(_exp);
        EnableRewardButton(unclaimed);
    };
    sliderAnimator->Play(finish, steps);
}

// The indicator lights up as a level is crossed, but the button itself cannot be pressed until
// EnableRewardButton runs.
void ProgressionInfoView::OnLevelCrossed() {
    ExpSlider->SetValue(0);
    if (rewardButton && rewardIndicator) {
        rewardIndicator->SetActive(true);
        Tweens::PunchScale(rewardButton->GetObject(), Vec2(0.25f), 0.4f, 4, 0);
    }
}

void ProgressionInfoView::DisableRewardButton() {
    if (!rewardButton || !rewardIndicator) {
        return;
    }
    rewardIndicator->SetActive(false);
    rewardButton->SetInteractable(false);
    animator->SetTrigger(notInteractableAnimTrigger);
    rewardButton->Clicked.Clear();
}

void ProgressionInfoView::EnableRewardButton(int level) {
    if (level == 0 || !rewardButton || !rewardIndicator) {
        return;
    }
    // Both callers disable the button beforehand, so returning here leaves it off.
    Meta::Data::ChestDefinitionSO* chest = _repo->GetLevelUpReward(level);
    if (!chest) {
        Log::Error("Chest is null.");
        return;
    }
    rewardIndicator->SetActive(true);
    rewardButton->SetInteractable(true);
    animator->SetTrigger(interactableAnimTrigger);
    rewardButton->Clicked.Clear();
    // After the claim, AnimateRefresh asks for the last unclaimed level anew, so a further waiting
    // chest is offered next.
    rewardButton->Clicked.Subscribe(this, [this, chest, level] {
        ChestOpeningManager::Instance()->ClaimChest(
            chest, [this, level] { _repo->MarkLevelUpRewardClaimed(level); }, [this] { AnimateRefresh(); }, true);
    });
    rewardButton->Clicked.Subscribe(this, [] { SoundManager::TryPlay("ChestClaim"); });
}

void ProgressionInfoView::Describe(Fields& fields) {
    fields("_repo", _repo)("_walletRepo", _walletRepo)("LevelText", LevelText)("levelIcon", levelIcon);
    fields("ExpText", ExpText)("CapText", CapText)("ExpSlider", ExpSlider);
    fields("rewardButton", rewardButton)("rewardIndicator", rewardIndicator);
    fields("BarFillDuration", BarFillDuration)("BarFillEase", BarFillEase)("animator", animator);
    fields("interactableAnimTrigger", interactableAnimTrigger);
    fields("notInteractableAnimTrigger", notInteractableAnimTrigger);
}

} // namespace Tarnwick::Brennova::Main::UI
