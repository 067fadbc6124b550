/*
 * Opens the pause screen at different moments of a battle and checks its wave strip, its team
 * list, its sound switches and how it stops and resumes the game. Pause taps the button and plays
 * half a second, which passes even though the game itself stands still. The checks read the
 * screen, the time scale and the saved settings.
 */
#include "battle/BattleViewTest.h"
#include "core/runtime/TimeScale.h"
#include "core/sound/SettingsRepo.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;

class PauseTest : public BattleViewTest {
protected:
    void Pause() {
        Tap("PauseButton");
        Play(0.5f);
    }

    /// The names of its waves, the one in the middle of the window in brackets.
    static std::string Strip() {
        std::string strip;
        for (const Ref<Object>& item : Sight::Find("Window/Strip")->Children()) {
            const std::string mark = item->Name() == "Separator" ? "-" : item->Name();
            // The current item is recognised by position, not by a flag: its centre must be within
            // 1 of the marker's horizontally.
            const bool isCurrent = std::abs(Sight::CenterOf(item).x - Sight::CenterOf(Sight::Find("Marker")).x) < 1;
            strip += isCurrent ? "[" + mark + "]" : mark;
        }
        return strip;
    }
};

TEST_F(PauseTest, TheStripCentresOnTheCurrentWave) {
    const std::string boss = "{Enemies: . . . M1 . . .}";
    UseWaves({boss, SmallWave, SmallWave, boss});
    // Opens the scene itself, so that the pause comes before the first wave is set out. The strip
    // must be right even then.
    OpenScene("Level1");
    Pause();
    EXPECT_EQ(TextOf("Progress/Wave"), "Dalga 1");
    EXPECT_EQ(Strip(), "[Boss]-Remaining-Remaining-Boss") << "before the first wave is set out";
    Tap("ContinueButton");

    WinWave();
    GoToNextWave();
    Pause();
    EXPECT_EQ(TextOf("Progress/Wave"), "Dalga 2");
    EXPECT_EQ(Strip(), "Beaten-[Remaining]-Remaining-Boss");
}

TEST_F(PauseTest, AWinUnderThePauseScreenClosesIt) {
    UseWaves({SmallWave});
    OpenBattle();
    PressStart();
    Pause();
    TapWhenReady("QuitButton");
    // The enemies die while the quit question is open, so the win has to close both on its way to
    // the result.
    std::ranges::for_each(Enemies(), Slay);
    PlayUntilIn<Stage::State::ResultState>();
    EXPECT_FALSE(IsShown("PauseView"));

    // The pause screen is gone, so this button belongs to the result screen, and it ends the
    // battle.
    TapWhenReady("ContinueButton");
    Await([] { return !Battle(); });
}

TEST_F(PauseTest, TheBattleStandsStillUntilItGoesOnAtTheChosenSpeed) {
    OpenBattle();
    Tap("SpeedButton");
    Pause();
    TapWhenReady("QuitButton");
    EXPECT_EQ(TimeScale::Scale(), 0);
    // The quit question covers the button beneath it. Cancelling returns to the pause and not to
    // the battle, so the scale stays 0.
    EXPECT_FALSE(Sight::IsTappable(Sight::Find("ContinueButton")));
    TapWhenReady("CancelButton");
    EXPECT_EQ(TimeScale::Scale(), 0);

    TapWhenReady("ContinueButton");
    // One tap on the speed button had chosen 1.5, and that speed must come back rather than 1.
    EXPECT_EQ(TimeScale::Scale(), 1.5f);
    EXPECT_FALSE(IsShown("PauseView"));
}

TEST_F(PauseTest, EachOfTheTeamIsListedOnceWithItsNumberOnTheBoard) {
    OpenBattle();
    // Opened and closed once before the fighters exist, so the second opening must update the list
    // and not add to it.
    Pause();
    Tap("ContinueButton");

    auto& repo = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
    const auto second = repo.GetCharacterModel(repo.GetCharacterStatuses().at(1).Id, 1);
    repo.CreateCharacterObject(*second, {0, 0});
    repo.CreateCharacterObject(*second, {1, 0});
    Pause();

    std::vector<std::string> counts;
    for (const Ref<Object>& item : Sight::Find("BoardInfo/Fighters")->Children()) {
        counts.push_back(item->Find("Count")->Get<Label>()->text);
    }
    // Both fighters are of the second member of the team, hence the 2 in second place.
    EXPECT_THAT(counts, ElementsAre("0", "2", "0", "0"));
    EXPECT_EQ(Sight::Find("BoardInfo/Fighters")->Child(1)->Find("Portrait")->Get<Image>()->sprite, second->Sprite);
}

TEST_F(PauseTest, TheSwitchesShowAndChangeTheSavedSettings) {
    auto& settings = LoadAsset<Account::Settings::SettingsRepo>("sounds/settings");
    // Set before the battle opens. Music then starts off and sound on, so the two taps test both
    // directions of the switch.
    settings.SetMusicOn(false);
    OpenBattle();
    Pause();
    EXPECT_EQ(TextOf("MusicButton/Text"), "Müzik\nKapalı");
    EXPECT_EQ(TextOf("SoundButton/Text"), "Ses\nAçık");

    Tap("MusicButton");
    Tap("SoundButton");
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_FALSE(settings.IsSfxOn());
    EXPECT_EQ(TextOf("MusicButton/Text"), "Müzik\nAçık");
    EXPECT_EQ(TextOf("SoundButton/Text"), "Ses\nKapalı");
}

} // namespace
} // namespace Tarnwick::Brennova
