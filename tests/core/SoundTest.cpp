/*
 * Plays sounds by key through the SoundManager and judges them by what the loopback mixed, so
 * volume, pitch and silence are measured rather than read from settings. The fixture writes its
 * own sound table and settings, opens the loopback and spawns the services. Hear then moves the
 * game frame by frame and listens to the same stretch of time. Most checks compare with the plain
 * sound heard in the same test, which keeps them independent of the audio files.
 */
#include "core/sound/SoundComponents.h"
#include "core/sound/SoundManager.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using Account::Settings::SettingsRepo;

class SoundTest : public GameTest {
protected:
    /// What was heard: its loudest sample, and the seconds up to its last audible one.
    struct Heard {
        float peak = 0;
        float seconds = 0;
    };

    void SetUp() override {
        GameTest::SetUp();
        WriteContent("data/sounds.yaml", R"(
table:
  class: SceneSoundAssetSO
  AssetList:
    - {SoundKey: Plain, SoundEvent: effects/wave_start}
    - {SoundKey: Loud, SoundEvent: effects/wave_start, Volume: 2}
    - {SoundKey: High, SoundEvent: effects/wave_start, Pitch: 2}
    - {SoundKey: Menu, SoundEvent: music/menu, Music: true}
    - {SoundKey: Battle, SoundEvent: music/battle, Music: true}
settings: {class: SettingsRepo, musicSettingKey: MusicOn, sfxSettingKey: SfxOn})");
        StartServices();
    }

    // Kept apart from SetUp because a test that restarts has to open the loopback and spawn the
    // services again.
    static void StartServices() {
        Audio::OpenLoopback();
        Spawn("from: services");
    }

    static Ref<SoundManager> Sounds() { return SoundManager::Instance(); }
    static SettingsRepo& Settings() { return LoadAsset<SettingsRepo>("sounds/settings"); }

    Heard Hear(float seconds = 2) {
        Heard heard;
        for (float at = FrameLength; at < seconds; at += FrameLength) {
            Step();
            for (const float sample : Audio::Listen(FrameLength)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                // Samples of 0.005 or less count as silence, so a sound's quiet tail does not
                // lengthen it. The time is that of the frame, which makes it exact to one frame.
                heard.seconds = std::abs(sample) > 0.005f ? at : heard.seconds;
            }
        }
        return heard;
    }

    Heard HearItem(std::string_view key) {
        Sounds()->PlaySoundItem(key);
        return Hear();
    }
};

TEST_F(SoundTest, ASoundIsHeardAtItsVolumeAndPitch) {
    const Heard plain = HearItem("Plain");
    ASSERT_GT(plain.peak, 0.05f);
    EXPECT_FALSE(Sounds()->CheckSoundIsPlaying("Plain"));
    EXPECT_NEAR(HearItem("Loud").peak / plain.peak, 2, 0.1);
    EXPECT_NEAR(HearItem("High").seconds / plain.seconds, 0.5, 0.05);
    // Keys are case-sensitive: "plain" finds nothing and nothing is heard.
    EXPECT_EQ(HearItem("plain").seconds, 0);

    Sounds()->PlaySoundItemByParameter("Plain", "Volume", 0.5f);
    EXPECT_NEAR(Hear().peak / plain.peak, 0.5, 0.05);
    Sounds()->PlaySoundItem("Plain");
    // Plain is the sound that is playing, and it is Plain that becomes twice as fast although the
    // call names High.
    Sounds()->ChangePitch(2, "High");
    EXPECT_NEAR(Hear().seconds / plain.seconds, 0.5, 0.05);
}

TEST_F(SoundTest, TrackedSoundsRestartAndIndependentOnesOverlap) {
    const float once = HearItem("Plain").peak;
    Sounds()->PlaySoundItem("Plain");
    // Two copies at once would give a ratio near 2, as the independent ones do below; near 1 means
    // that the first was replaced.
    EXPECT_NEAR(HearItem("Plain").peak / once, 1, 0.05);
    Sounds()->PlayIndependentSoundItem("Plain");
    Sounds()->PlayIndependentSoundItem("Plain");
    EXPECT_NEAR(Hear().peak / once, 2, 0.1);
}

TEST_F(SoundTest, MusicReplacesMusic) {
    Sounds()->PlayMusicItem("Menu");
    // Plain is not marked as Music in the table, so the call neither starts it nor ends Menu,
    // which is still heard to the end of the two seconds.
    Sounds()->PlayMusicItem("Plain");
    EXPECT_FALSE(Sounds()->CheckSoundIsPlaying("Plain"));
    EXPECT_GT(Hear().seconds, 1.9f);

    Sounds()->PlayMusicItem("Battle");
    EXPECT_GT(Hear().seconds, 1.9f);
    EXPECT_FALSE(Sounds()->CheckSoundIsPlaying("Menu"));

    Sounds()->PauseAllSounds(true);
    EXPECT_LT(Hear().seconds, 0.1f);
    Sounds()->PauseAllSounds(false);
    EXPECT_GT(Hear().seconds, 1.9f);
    Sounds()->StopAllSounds();
    // Leaves time for the stopped sound to die away before silence is checked.
    Hear();
    EXPECT_EQ(Hear().seconds, 0);
}

TEST_F(SoundTest, ASwitchSilencesItsOwnClassAlsoAfterARestart) {
    Sounds()->PlayMusicItem("Menu");
    Settings().SetMusicOn(false);
    EXPECT_LT(Hear().seconds, 0.1f);
    // The switch mutes the music without stopping it, so it can be heard again once it is turned
    // back on.
    EXPECT_TRUE(Sounds()->CheckSoundIsPlaying("Menu"));
    EXPECT_GT(HearItem("Plain").seconds, 0.5f);

    Settings().SetMusicOn(true);
    Settings().SetSfxOn(false);
    EXPECT_GT(Hear().seconds, 1.9f);

    Restart();
    StartServices();
    EXPECT_EQ(HearItem("Plain").seconds, 0);
    EXPECT_FALSE(FindInScene<SoundSettingsInitializer>());
    Sounds()->PlayMusicItem("Menu");
    EXPECT_GT(Hear().seconds, 1.9f);
}

} // namespace
} // namespace Tarnwick::Brennova
