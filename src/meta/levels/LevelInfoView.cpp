/*
 * Shows the levels as pages of a horizontal scroll, with one title, picture, progress bar and set
 * of buttons for the current one. Arrows and swipes move _page at once and start a scroll;
 * _current follows through SetCurrent when that scroll completes or a finger interrupts it. While
 * the pages move, the colours of the two neighbours are blended by position. Locks rest on
 * LevelProgressMap, which has to be filled before the pages are made.
 */
#include "meta/levels/LevelInfoView.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Tweens.h"
#include "engine/platform/Preferences.h"

namespace Tarnwick::Brennova::Main::UI {

using Level::Data::ColorStyle;
using Level::Data::LevelInfo;

namespace {

constexpr char AlwaysOpenLevelId[] = "1";
constexpr float PageTurnSeconds = 0.5f;
constexpr float ProgressGainSeconds = 2;
constexpr float ShortestSwipe = 10;

/// The preference that holds the wave which the level's bar last showed.
std::string ShownProgressKey(const LevelInfo& level) {
    return "ProgressOfLevel" + level.ID;
}

float ShareOf(const LevelInfo& level, int waves) {
    // The casts keep this from being an integer division: 12 waves of 30 give 0.4, not 0.
    return static_cast<float>(waves) / static_cast<float>(level.MaxProgress);
}

void ShowLock(Ref<Button> button, bool isLocked) {
    button->GetObject()->Find("LockedImage")->SetActive(isLocked);
}

} // namespace

void LevelInfoView::OnCreate() {
    Infos = LevelRepo->GetAllLevelInfo();
    // Must come before the pages and SetCurrent, since IsFinished looks levels up with at, which
    // throws for an id not yet read.
    ReadProgress();
    sliderAnimator.emplace(ProgressSlider);
    CreateLevelContex();

    const auto lastPlayed = std::ranges::find(Infos, Preferences::GetString(LastPlayedLevelKey), &LevelInfo::ID);
    // With no stored level, or one that is no longer in the list, the screen starts on the first
    // page.
    _page = lastPlayed == Infos.end() ? 0 : static_cast<int>(lastPlayed - Infos.begin());
    SetCurrent(_page);
    ScrollRect->SetHorizontalPosition(PagePosition(_page));
}

void LevelInfoView::OnEnable() {
    NextButton->Clicked.Subscribe(this, [this] { TurnPage(1); });
    PrevButton->Clicked.Subscribe(this, [this] { TurnPage(-1); });
    FightButton->Clicked.Subscribe(this, &LevelInfoView::Fight);
    dragAndDropHandler->OnDraging.Subscribe(this, &LevelInfoView::OnDragging);
    dragAndDropHandler->OnDragEnd.Subscribe(this, &LevelInfoView::OnSwipeEnd);
    ScrollRect->ValueChanged.Subscribe(this, &LevelInfoView::BlendColors);
    RewardView->RewardClaimed.Subscribe(this, &LevelInfoView::OnRewardClaimed);
}

void LevelInfoView::OnDisable() {
    for (const Ref<Button>& button : {NextButton, PrevButton, FightButton}) {
        button->Clicked.Clear();
    }
    dragAndDropHandler->OnDraging.Unsubscribe(this);
    dragAndDropHandler->OnDragEnd.Clear();
    ScrollRect->ValueChanged.Clear();
    RewardView->RewardClaimed.Unsubscribe(this);
}

void LevelInfoView::ReadProgress() {
    for (const LevelInfo* level : Infos) {
        LevelProgressMap[level->ID] = LevelRepo->GetLevelProgress(level->ID).WaveId;
    }
}

bool LevelInfoView::IsFinished(const LevelInfo& level) const {
    return LevelProgressMap.at(level.ID) >= level.MaxProgress;
}

float LevelInfoView::PagePosition(int index) const {
    // With a last index of 4, page 1 sits at 0.25. The lower bound of 1 gives a lone page position
    // 0 in place of 0 divided by 0.
    return static_cast<float>(index) / static_cast<float>(std::max(LastIndex(), 1));
}

void LevelInfoView::CreateLevelContex() {
    const LevelInfo* previous = nullptr;
    for (const LevelInfo* level : LevelRepo->GetAllLevelInfo()) {
        const Ref<Object> page = Instantiate(level->Template, LevelHolder);
        page->SetActive(true);
        page->SetName(level->Title);
        // A page is locked until the level before it is finished, and is given that level's title.
        // The first has none before it and is never locked.
        page->Get<LevelInfoImageView>()->SetLocked(previous && !IsFinished(*previous), previous ? previous->Title : "");
        previous = level;
    }
}

void LevelInfoView::SetCurrent(int index) {
    const LevelInfo* level = Infos.at(index);
    // A swipe that falls back to the same page skips the redraw, so the reward view is not bound
    // again; the buttons are refreshed either way.
    if (level != _current) {
        // While Display runs, _current is still the level before, so listeners of CurrentChanged
        // should use the level they are passed.
        Display(*level);
        _current = level;
    }
    ShowButtons(index);
}

void LevelInfoView::Display(const LevelInfo& level) {
    CurrentChanged.Raise(level);
    Image->sprite = level.Image;
    TitleText->text = level.Title;
    WaveText->text = fmt::format("Dalga:{}/{}", LevelProgressMap.at(level.ID), level.MaxProgress);
    if (AutoUpdateProgressBar) {
        AnimateProgress(level);
    } else {
        // The bar stays at the wave it last showed until UpdateProgressBar is called, which then
        // plays the gain.
        ProgressSlider->SetValue(ShareOf(level, Preferences::GetInt(ShownProgressKey(level))));
    }
    StartDelayed(NextFrame(), [this, &level] { RewardView->Bind(level); });
}

void LevelInfoView::UpdateProgressBar() {
    AnimateProgress(*_current);
}

void LevelInfoView::AnimateProgress(const LevelInfo& level) {
    // Ends a gain that is still playing, perhaps for another level, before the slider is given new
    // values.
    sliderAnimator->Stop();
    const int shown = Preferences::GetInt(ShownProgressKey(level));
    const int actual = LevelProgressMap.at(level.ID);
    if (shown == actual) {
        ProgressSlider->SetValue(ShareOf(level, shown));
    } else {
        // With 3 waves shown and 7 reached out of 10, the bar runs from 0.3 to 0.7.
        sliderAnimator->Play(ShareOf(level, shown), ShareOf(level, actual), ProgressGainSeconds, Ease::InOutQuad);
        // Stored as the gain starts, so one that is cut short is not played again next time.
        Preferences::SetInt(ShownProgressKey(level), actual);
    }
}

void LevelInfoView::ShowButtons(int index) {
    const bool isFinished = IsFinished(*_current);
    // The button is hidden just on a finished last level that is not also the first. On an
    // unfinished level it stays, with the lock on it.
    NextButton->GetObject()->SetActive(index == 0 || index < LastIndex() || !isFinished);
    ShowLock(NextButton, !isFinished);
    NextButton->GetObject()->Get<Animator>()->SetTrigger(isFinished ? "Next" : "Default");

    const bool isPreviousFinished = IsFinished(*Infos[Clamped(index - 1)]);
    PrevButton->GetObject()->SetActive(index > 0);
    ShowLock(PrevButton, !isPreviousFinished);

    // The first page has no level before it and is checked against itself, so while unfinished it
    // opens by its id alone.
    const bool isOpen = isPreviousFinished || _current->ID == AlwaysOpenLevelId;
    FightButton->SetInteractable(isOpen);
    ShowLock(FightButton, !isOpen);
    if (isOpen) {
        EffectsView->Bind(_current->Style);
    }
}

void LevelInfoView::TurnPage(int step) {
    // Counts from the page being scrolled to, not from _current, so two quick taps on page 1 lead
    // to page 3. At either end the clamp keeps the page where it is.
    _page = Clamped(_page + step);
    ScrollToPage().OnComplete(this, [] { SoundManager::TryPlay("ButtonClick"); });
}

Tween LevelInfoView::ScrollToPage() {
    // Two scrolls at once would pull the same position to different pages.
    _scroll.Kill();
    _scroll = Tweens::ScrollHorizontally(ScrollRect, PagePosition(_page), PageTurnSeconds);
    return _scroll.OnComplete(this, [this] { SetCurrent(_page); });
}

/// The finger takes over from a page that is still turning.
void LevelInfoView::OnDragging() {
    // The killed scroll no longer brings its page in, so the level it was heading for becomes
    // current here, and the swipe that follows counts from it.
    if (_scroll.IsAlive()) {
        _scroll.Kill();
        SetCurrent(_page);
    }
}

void LevelInfoView::OnSwipeEnd(const PointerEvent& event) {
    const Vec2 drag = event.Travel();
    // A drag of (-40, 15) turns to the next page. One of (-6, 2) is too short and one of (10, 30)
    // too steep, so both scroll back to _page.
    if (glm::length(drag) > ShortestSwipe && std::abs(drag.x) > std::abs(drag.y)) {
        TurnPage(drag.x < 0 ? 1 : -1);
    } else {
        ScrollToPage();
    }
}

void LevelInfoView::BlendColors(Vec2 position) {
    // With a last index of 4, position 0.375 gives 1.5, an even mix of pages 1 and 2. At the far
    // end the right neighbour is clamped to the last page, which then blends with itself.
    const float page = Saturated(position.x) * static_cast<float>(LastIndex());
    const int left = static_cast<int>(page);
    const ColorStyle& from = Infos[left]->Style;
    const ColorStyle& to = Infos[Clamped(left + 1)]->Style;
    const float t = glm::fract(page);
    EffectsView->Bind({Lerp(from.FrontLand, to.FrontLand, t), Lerp(from.MountainRim, to.MountainRim, t),
                       Lerp(from.Mountain, to.Mountain, t), Lerp(from.Glow, to.Glow, t)});
}

void LevelInfoView::OnRewardClaimed() {
    const auto isClaimed = [this](const Level::Data::RewardInfo& milestone) {
        return LevelRepo->IsMilestoneRewardClaimed(_current->ID, milestone.WaveId);
    };
    if (AutomaticNavigate && std::ranges::all_of(_current->Rewards, isClaimed)) {
        TurnPage(1);
    }
}

void LevelInfoView::Fight() {
    // Further taps do nothing once a scene is due to load.
    if (Scenes::IsLoadPending()) {
        return;
    }
    // The player means the page that is coming into view, which may turn out to be locked.
    _scroll.Complete();
    // Read after the scroll has completed, because that makes the incoming level current and sets
    // the button anew for it.
    if (FightButton->interactable) {
        Preferences::SetString(LastPlayedLevelKey, _current->ID);
        Scenes::LoadDeferred(LevelRepo->GetInfoDefinition(_current->ID)->Scene);
        SoundManager::TryPlay("ButtonClick");
    }
}

void LevelInfoView::CheatReward() {
    if (_current) {
        LevelRepo->SetLevelProgress(_current->ID, _current->MaxProgress);
        ReadProgress();
        // The page locks are set once, in OnCreate, so the scene is loaded again to build them
        // from the new progress.
        Scenes::Load(Scenes::CurrentName());
    }
}

void LevelInfoView::Describe(Fields& fields) {
    fields("LevelRepo", LevelRepo)("Image", Image)("TitleText", TitleText)("WaveText", WaveText);
    fields("NextButton", NextButton)("PrevButton", PrevButton)("FightButton", FightButton);
    fields("ProgressSlider", ProgressSlider)("AutoUpdateProgressBar", AutoUpdateProgressBar);
    fields("RewardView", RewardView)("AutomaticNavigate", AutomaticNavigate);
    fields("ScrollRect", ScrollRect)("LevelHolder", LevelHolder)("EffectsView", EffectsView);
    fields("dragAndDropHandler", dragAndDropHandler);
}

void LevelInfoView::Expose(Actions& actions) {
    ViewBase::Expose(actions);
    actions("UpdateProgressBar", this, &LevelInfoView::UpdateProgressBar);
}

} // namespace Tarnwick::Brennova::Main::UI
