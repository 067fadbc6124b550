/*
 * Tests sound instances and the mixer below them, first without any output and then through the
 * loopback. Without output only lifetimes can be checked: an instance stays valid until its sound
 * is over, measured on the real clock. With the loopback, the mixed samples are compared in peak,
 * energy and shape. Time passes only through stepping, so what is heard after a call depends on
 * how much an earlier Hear has already consumed.
 */
#include <algorithm>
#include <numeric>
#include <span>

#include "engine/audio/Mixer.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<float>;

const SoundEvent Fanfare("effects/wave_start");
const SoundEvent Tune("music/battle");

// The projection compares sizes but max returns the sample itself, which may be negative, hence
// the second abs. The span must not be empty.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class AudioTest : public GameTest {
protected:
    // Releasing straight after the start lets the instance become invalid by itself when its sound
    // ends, which LifeOf relies on. Volume and pitch are set first so that they hold from the
    // first sample.
    static SoundInstance Sound(const SoundEvent& event, float volume = 1, float pitch = 1) {
        const SoundInstance instance = SoundInstance::Create(event);
        instance.SetVolume(volume);
        instance.SetPitch(pitch);
        instance.Start();
        instance.Release();
        return instance;
    }

    /// Plays that long and gives what the loopback mixed meanwhile.
    Samples Hear(float seconds) {
        Samples heard;
        for (int left = RoundToInt(seconds / FrameLength); left > 0; --left) {
            Step();
            std::ranges::copy(Audio::Listen(FrameLength), std::back_inserter(heard));
        }
        return heard;
    }

    /// How long the instance stays valid from now.
    double LifeOf(SoundInstance instance) {
        const double start = Time::Now(TimeBase::Real);
        // The limit of 10 seconds turns an instance that never ends into a failure instead of a
        // hang.
        EXPECT_TRUE(PlayUntil([&] { return !instance.IsValid(); }, 10));
        return Time::Now(TimeBase::Real) - start;
    }
};

TEST_F(AudioTest, SilentInstancesLiveByTheirFilesLengthsOnTheRealClock) {
    const double length = SoundFile(Fanfare).Seconds();
    // Stops game time, so the lengths measured below can only come from the real clock.
    Time::SetSpeed(0);
    EXPECT_NEAR(LifeOf(Sound(Fanfare)), length, 0.02);
    EXPECT_NEAR(LifeOf(Sound(Fanfare, 0, 2)), length / 2, 0.02);

    const SoundInstance instance = Sound(Fanfare);
    Play(1);
    // Starting again goes back to the beginning: after one second of play and three paused ones,
    // the full length still remains.
    instance.Start();
    instance.SetPaused(true);
    Play(3);
    instance.SetPaused(false);
    EXPECT_NEAR(LifeOf(instance), length, 0.02);

    const SoundInstance music = Sound(Tune);
    const SoundInstance kept = SoundInstance::Create(Fanfare);
    kept.Start();
    Play(70);
    // An instance that was not released stays valid long after its sound is over. The released
    // music is still alive after 70 seconds because it loops.
    EXPECT_TRUE(kept.IsValid());
    music.Stop();
    EXPECT_NEAR(LifeOf(music), Mixer::FadeSeconds, 0.02);
}

TEST_F(AudioTest, OnlyValidInstancesStartAndOneShotsEndWithTheirObject) {
    std::vector<SoundInstance> started;
    Audio::Started().Subscribe(Owner::WholeRun(),
                               [&](SoundEvent, SoundInstance instance) { started.push_back(instance); });
    EXPECT_FALSE(Sound(SoundEvent()).IsValid());
    const SoundInstance over = Sound(Fanfare);
    Play(2);
    over.Start();
    // Neither the empty event nor the second start of an instance that is over may be announced.
    ASSERT_THAT(started, ElementsAre(over));

    const auto object = Object::Create("Bell");
    Audio::PlayOneShot(Tune, object);
    object->Destroy();
    // The tune would loop on, but as a one-shot of this object it fades out once the object is
    // destroyed.
    EXPECT_NEAR(LifeOf(started.back()), Mixer::FadeSeconds, 0.02);
    Audio::PlayOneShot(Tune, nullptr);
    // Without an object nothing stops the one-shot from outside, yet it ends within this time,
    // unlike music started directly.
    Play(61);
    EXPECT_FALSE(started.back().IsValid());
}

TEST_F(AudioTest, TooManySoundsReplaceTheOldestEffectAndSpareTheMusic) {
    const SoundInstance music = Sound(Tune);
    std::vector<SoundInstance> effects;
    // Together with the music this is one sound more than the mixer has voices for, so exactly the
    // first effect has to give way.
    std::generate_n(std::back_inserter(effects), Mixer::MostVoices, [] { return Sound(Fanfare); });
    Step();
    EXPECT_TRUE(music.IsValid());
    EXPECT_FALSE(effects[0].IsValid());
    EXPECT_TRUE(effects[1].IsValid());
}

TEST_F(AudioTest, MissingAndBrokenFilesAreMistakesInContent) {
    WriteContent("audio/effects/broken.ogg", "not a sound");
    EXPECT_THAT([] { ReadAs<SoundEvent>(Node::Parse("effects/absent", "test")); },
                testing::ThrowsMessage<ContentError>(HasSubstr("no sound 'effects/absent'")));
    // Reading only needs the file to exist. That its contents are no sound shows when all content
    // is checked or when it is played.
    const auto broken = ReadAs<SoundEvent>(Node::Parse("effects/broken", "test"));
    EXPECT_THAT(Content::Current().CheckAll(), testing::Contains(HasSubstr("broken.ogg' is not")));
    EXPECT_FALSE(Sound(broken).IsValid());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.ogg")));
}

TEST_F(AudioTest, WithoutADeviceTheRunGoesOnQuietly) {
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    // Volume 0 keeps the test silent on a machine that does have a device.
    const SoundInstance instance = Sound(Fanfare, 0);
    EXPECT_GT(LifeOf(instance), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioTest, VolumePitchAndParametersAreHeard) {
    Audio::OpenLoopback();
    SoundFile file(Fanfare);
    // The samples are 16-bit and become int before abs, so -32768 has a positive counterpart.
    // Dividing by 32768 brings them to the scale of the mixer.
    const float ownPeak =
        std::ranges::max(file.Read(file.FrameCount()), {}, [](int sample) { return std::abs(sample); }) / 32768.0f;
    for (const float volume : {1.0f, 0.5f, 2.0f, 0.0f}) {
        Sound(Fanfare, volume);
        EXPECT_NEAR(Peak(Hear(2)), std::abs(ownPeak) * volume, 0.01) << volume;
    }
    // The parameter multiplies the volume: 2 times 0.25 gives half the file's own peak.
    Sound(Fanfare, 2).SetParameter("Volume", 0.25f);
    EXPECT_NEAR(Peak(Hear(2)), std::abs(ownPeak) / 2, 0.01);

    const auto energy = [&] {
        const Samples heard = Hear(3);
        return std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0);
    };
    // At the same level, a sound played in half the time has half the energy.
    Sound(Fanfare);
    const double plain = energy();
    Sound(Fanfare, 1, 2);
    EXPECT_NEAR(energy() / plain, 0.5, 0.03);
    Sound(Fanfare).SetParameter("Pitch", 0.5f);
    EXPECT_NEAR(energy() / plain, 2, 0.12);
}

TEST_F(AudioTest, MusicLoopsWithoutAGapPausesOutlastsAStallAndFadesOut) {
    Audio::OpenLoopback();
    const SoundInstance music = Sound(Tune);
    // Each frame holds two samples, one per channel, so positions in the heard samples are twice
    // the frame count.
    const std::size_t loop = SoundFile(Tune).FrameCount() * 2;
    const Samples heard = Hear(SoundFile(Tune).Seconds() + 2);
    const std::size_t second = Audio::SampleRate * 2;
    ASSERT_GT(Peak(std::span(heard).first(second)), 0.02);
    // Each sample of the second pass must match the one a full loop earlier; a gap of even a few
    // samples would shift the wave. The two extra seconds heard above keep the index in range.
    for (std::size_t i = 1000; i < second; ++i) {
        ASSERT_NEAR(heard[loop + i], heard[i], 0.001) << i;
    }

    music.SetPaused(true);
    Hear(0.1f);
    EXPECT_LT(Peak(Hear(1)), 0.0001);
    music.SetPaused(false);
    // Listens for three seconds without stepping the game, as a stalled frame would. The music
    // must still be there afterwards.
    Audio::Listen(3);
    EXPECT_GT(Peak(Hear(1)), 0.02);

    music.Stop();
    // The checks look at the time from 0.1 to 0.3 seconds after the stop, where the fade is still
    // audible, and at the time from 0.5 on, where it is over.
    Hear(0.1f);
    EXPECT_GT(Peak(Hear(0.2f)), 0.005);
    Hear(0.2f);
    EXPECT_LT(Peak(Hear(1)), 0.0001);
}

TEST_F(AudioTest, AFullBoardOfSoundsOnOneFrameDoesNotClip) {
    Audio::OpenLoopback();
    Sound(Tune);
    Hear(0.5f);
    // With the tune and the cast this makes 100 sounds, and no step lies between the effects, so
    // their loud beginnings coincide.
    for (int unit = 0; unit < 49; ++unit) {
        Sound(SoundEvent("effects/unit_melee"));
        Sound(SoundEvent("effects/enemy_death_small"));
    }
    Sound(SoundEvent("effects/cast_damage"));
    const Samples heard = Hear(1);
    // Accepts peaks from 0.7999 to 1.0001, so the mix must stay loud and may just touch full
    // scale.
    EXPECT_NEAR(Peak(heard), 0.9, 0.1001);
    // Clipping would flatten every loud wave against full scale; the limiter lets only the odd crest reach it.
    EXPECT_LT(std::ranges::count_if(heard, [](float sample) { return std::abs(sample) > 0.999f; }), 20);
}

} // namespace
} // namespace Tarnwick::Brennova
