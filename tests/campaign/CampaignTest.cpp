/*
 * Lets a bot play the campaign and checks its record of every wave for errors, length, won levels
 * and finished tutorials.
 */
#include "campaign/Plays.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova::Campaign {
namespace {

TEST(CampaignTest, TheBotWinsItAllByTouchesFromAnEmptyDataFolder) {
    Recorder recorder;
    recorder.Restart();
    PlayCampaign(recorder, PlayStyle::Sensible, 6);

    const Playthrough& waves = recorder.Waves();
    EXPECT_EQ(std::ranges::count_if(waves, &WaveRecord::winsLevel), 8);
    for (const WaveRecord& wave : waves) {
        SCOPED_TRACE(fmt::format("level {}, wave {}", wave.level, wave.wave));
        EXPECT_EQ(wave.errors, 0);
        EXPECT_LT(wave.seconds, 120);
    }
    // Stops the test here if nothing was recorded, since back() needs at least one wave; the
    // failed count above wouldn't stop it.
    ASSERT_FALSE(waves.empty());
    EXPECT_EQ(waves.back().locked, 0);
    for (const char* tutorial : {"IsFTUECompleted", "IsMetaFTUE1Finished", "IsMetaFTUE2Finished"}) {
        EXPECT_EQ(Preferences::GetInt(tutorial, 0), 1) << tutorial;
    }
}

} // namespace
} // namespace Tarnwick::Brennova::Campaign
