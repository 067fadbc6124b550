#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "meta/levels/LevelPages.h"
#include "meta/levels/RewardView.h"
#include "meta/widgets/DragAndDropHandler.h"
#include "meta/widgets/SliderAnimator.h"

namespace Tarnwick::Brennova::Main::UI {

/// The preference that holds the id of the level last fought.
inline constexpr char LastPlayedLevelKey[] = "LastPlayedLevelID";

/// Level select: a carousel with a page for each level, the shown level's progress, and the Fight button.
class LevelInfoView final : public Core::UI::ViewBase {
public:
    /// Raised with the new level, before the view shows it.
    Event<const Level::Data::LevelInfo&> CurrentChanged;

    Level::Data::LevelRepoSO* LevelRepo = nullptr;
    std::vector<Level::Data::LevelInfo*> Infos;
    /// The waves won in each level when the menu opened.
    std::map<std::string, int> LevelProgressMap;
    Ref<Engine::Image> Image;
    Ref<Label> TitleText;
    Ref<Label> WaveText;
    Ref<Button> NextButton;
    Ref<Button> PrevButton;
    Ref<Slider> ProgressSlider;
    /// Whether showing a level plays the waves won since its bar was last seen.
    bool AutoUpdateProgressBar = false;
    Ref<UI::RewardView> RewardView;
    Ref<Button> FightButton;
    Ref<ScrollView> ScrollRect;
    Ref<Object> LevelHolder;
    Ref<LevelInfoEffectsView> EffectsView;
    /// Whether claiming a level's last chest turns to the next level.
    bool AutomaticNavigate = true;

    void CreateLevelContex();
    void UpdateProgressBar();
    /// For debugging: wins every wave of the shown level, and loads the menu anew.
    void CheatReward();

    void Describe(Fields& fields) override;
    void Expose(Actions& actions) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReadProgress();
    bool IsFinished(const Level::Data::LevelInfo& level) const;
    int LastIndex() const { return static_cast<int>(Infos.size()) - 1; }
    int Clamped(int index) const { return std::clamp(index, 0, LastIndex()); }
    float PagePosition(int index) const;

    void SetCurrent(int index);
    void Display(const Level::Data::LevelInfo& level);
    void AnimateProgress(const Level::Data::LevelInfo& level);
    void ShowButtons(int index);

    void TurnPage(int step);
    Tween ScrollToPage();
    void OnDragging();
    void OnSwipeEnd(const PointerEvent& event);
    void BlendColors(Vec2 position);
    void OnRewardClaimed();
    void Fight();

    const Level::Data::LevelInfo* _current = nullptr;
    std::optional<SliderAnimator> sliderAnimator;
    Ref<DragAndDropHandler> dragAndDropHandler;
    /// The page on which the carousel rests, or to which it is on its way.
    int _page = 0;
    Tween _scroll;
};

} // namespace Tarnwick::Brennova::Main::UI
