/*
 * Plays whole battles to check the banners between waves and at the end of a level. The tests set
 * up waves, win or lose them through the battle helpers, advance time in exact portions and then
 * read what is shown, written or sounding. The timings matter: several checks sit just before and
 * just after the moment at which something has to happen.
 */
#include "battle/BattleViewTest.h"
#include "battle/banners/WaveClearView.h"
#include "core/runtime/TimeScale.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/ParticleSystem.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Stage::State;
using namespace Stage::UI;

class BannersTest : public BattleViewTest {
protected:
    static bool HasWinSounded() { return SoundManager::Instance()->CheckSoundIsPlaying("ChapterWin"); }

    // The waves give 50 gold, then EXP, then 25.5 gold, so the result has to show 75.5. The loop
    // goes on until the result state, whatever the number of waves.
    void WinTheLevel() {
        UseWaves({"{Gold: 50, Enemies: . . . g1 . . .}", "{Reward: {Id: EXP, Value: 10}, Enemies: . . . g1 . . .}",
                  "{Gold: 25.5, Enemies: . . . g1 . . .}"});
        OpenBattle();
        WinWave();
        while (!IsIn<ResultState>()) {
            GoToNextWave();
            WinWave();
        }
    }
};

TEST_F(BannersTest, ABannerFinishesOnceAfterItsDurationOfGameTimeEvenWhenHidden) {
    const auto banner = Spawn("components: {CanvasGroup: {}, "
                              "PrePrepareView: {duration: 2, fadeDuration: 0.5, canvasGroup: .}}")
                            ->Get<PrePrepareView>();
    int finished = 0;
    banner->OnFinished.Subscribe(banner, [&] { ++finished; });
    // At double speed each second played counts as two of the banner's. After 0.5 played it is 1
    // second in and past its fade of 0.5. Another 0.45 makes 1.9, short of the duration of 2, and
    // 0.15 more makes 2.2.
    TimeScale::SetScale(2);
    banner->Show(true);
    Play(0.5f);
    EXPECT_EQ(banner->GetObject()->Get<CanvasGroup>()->alpha, 1);

    banner->Show(false);
    Play(0.45f);
    EXPECT_EQ(finished, 0);
    Play(0.15f);
    EXPECT_EQ(finished, 1);
    Play(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(BannersTest, EachWavesCoinsAreCountedUpInFullBeforeItsBannerEnds) {
    const std::string wave = "{Gold: 75, Enemies: \"g1 g1 g1 g1 g1 g1 g1\\n. . . g1 . . .\"}";
    UseWaves({wave, wave, wave});
    OpenBattle();
    for (int round = 0; round < 2; ++round) {
        WinWave();
        PlayUntilIn<WaveClearState>();
        std::vector<int> shown;
        const auto banner = FindInScene<WaveClearView>()->GetObject()->Get<CanvasGroup>();
        // Samples the counter at each step while the banner is fully opaque, so the first and last
        // values are those seen between the two fades.
        Await([&] { return banner->alpha == 1; });
        for (; banner->alpha == 1; Step()) {
            shown.push_back(std::stoi(TextOf("WaveClearView/Reward/Text")));
        }
        EXPECT_EQ(shown.front(), 0);
        EXPECT_EQ(shown.back(), 75);
        EXPECT_TRUE(std::ranges::is_sorted(shown));
        GoToNextWave();
    }
}

TEST_F(BannersTest, AWinCelebratesAndThenShowsTheGold) {
    WinTheLevel();
    Play(2);
    EXPECT_TRUE(IsShown("Firework") && IsShown("Confetti"));
    EXPECT_FALSE(IsShown("WinView") || HasWinSounded());

    Play(0.6f);
    EXPECT_TRUE(IsShown("WinView/Stage/Animation") && HasWinSounded());
    EXPECT_FALSE(IsShown("SkipButton") || IsShown("LoseView"));
    EXPECT_EQ(TextOf("Reward/Counter/Text"), "75.5");

    Play(3.4f);
    // Counted 6 seconds after the win. If spent effects stayed in the scene, 24 more seconds of
    // new ones would push the number past double.
    const std::size_t effects = FindAllInScene<ParticleSystem>().size();
    Play(24);
    EXPECT_LT(FindAllInScene<ParticleSystem>().size(), 2 * effects) << "spent effects are destroyed";
}

TEST_F(BannersTest, ATapSkipsTheCelebration) {
    WinTheLevel();
    Play(0.5f);
    Tap("SkipButton");
    EXPECT_TRUE(IsShown("WinView/Stage/Animation"));
    EXPECT_FALSE(HasWinSounded());
    Play(0.3f);
    EXPECT_TRUE(HasWinSounded());

    // Silences the first sound, so that a sound found playing later could only come from a second
    // start.
    SoundManager::Instance()->StopAllSounds();
    Play(2);
    EXPECT_FALSE(HasWinSounded()) << "it sounds only once";
}

TEST_F(BannersTest, ALossNamesTheWaveInWhichTheWallFell) {
    UseSmallWaves(3);
    OpenBattle();
    WinWave();
    GoToNextWave();
    PressStart();
    // The wall falls in the second of three waves, so only the 10 gold of the first has been
    // earned.
    Wall().SetValue(0);
    PlayUntilIn<ResultState>();
    Play(0.5f);

    EXPECT_EQ(TextOf("LoseView/Progress/Text"), "Dalga 2/3");
    EXPECT_EQ(TextOf("Reward/Counter/Text"), "10");
    EXPECT_TRUE(IsShown("LoseView/Stage/Animation"));
    EXPECT_FALSE(IsShown("SkipButton") || IsShown("Firework"));
}

TEST_F(BannersTest, AnAnimationIsFittedByTheTighterSide) {
    const auto root = Spawn(R"(
        components: {AnimationUIFitter: {animRoot: ./Art, referenceRect: ./Reference, target: ./Target}}
        children:
          - {name: Art, position: [5, 5], scale: 2}
          - {name: Reference, rect: {at: [10, 0], size: 200}}
          - {name: Target, rect: {at: [40, 20], size: [400, 200]}, scale: 0.5})");
    // Target measures 200 by 100 after its scale, against 200 by 200 for Reference. The height
    // gives the smaller ratio, 0.5, which turns Art's scale of 2 into 1. Art's offset from
    // Reference, (-5, 5), is found again from Target: (40 - 5, 20 + 5).
    EXPECT_EQ(root->Find("Art")->LocalScale(), Vec2(1));
    EXPECT_EQ(root->Find("Art")->Position(), Vec2(35, 25));
}

} // namespace
} // namespace Tarnwick::Brennova
