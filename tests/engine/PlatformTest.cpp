/*
 * Checks how input, saved files, preferences, event logs, links, ids and the wall clock behave
 * when events come too fast, files are damaged or a run is cut short. Restart begins a new run on
 * the same data folder, so the tests prepare files around it and then look at what the next run
 * makes of them. Errors a test expects are collected with TakeErrors. The window sizes at the end
 * are plain functions and need no game.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UniqueId.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WindowShape.h"
#include "support/GameTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class PlatformTest : public GameTest {
protected:
    /// The touch of each of the next frames, as "phase x".
    std::vector<std::string> NextTouches(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const std::optional<Touch> touch = Input::CurrentTouch();
            seen.push_back(touch ? fmt::format("{} {}", NameOf(touch->phase), RoundToInt(touch->position.x)) : "none");
        }
        return seen;
    }
};

TEST_F(PlatformTest, TouchesShorterThanAFrameAreNotLost) {
    // A move and a release without a finger down are ignored, so the first frame already shows the
    // touch at 10.
    InputQueue::TouchMove({1, 0});
    InputQueue::TouchUp();
    InputQueue::TouchDown({10, 0});
    InputQueue::TouchMove({20, 0});
    InputQueue::TouchMove({30, 0});
    InputQueue::TouchUp();
    InputQueue::TouchDown({40, 0});
    // A frame shows one phase at most. The moves to 20 and 30 merge into one, but a press and its
    // release are spread over separate frames, and the touch at 40 waits for the first to end.
    EXPECT_THAT(NextTouches(5), ElementsAre("Began 10", "Moved 30", "Ended 30", "Began 40", "Stationary 40"));

    InputQueue::ReleaseAll();
    // ReleaseAll has already ended the touch, so this release must not yield a second Ended.
    InputQueue::TouchUp();
    EXPECT_THAT(NextTouches(2), ElementsAre("Ended 40", "none"));
}

TEST_F(PlatformTest, AKeyGoesDownOnceHoweverShortOrRepeated) {
    const auto nextFrame = [&] {
        Step();
        return std::array{Input::KeyDown(Key::K), Input::KeyHeld(Key::K), Input::KeyUp(Key::K)};
    };
    InputQueue::PressKey(Key::K);
    InputQueue::ReleaseKey(Key::K);
    InputQueue::PressKey(Key::K);
    // A second press while the key is down is a repeat and adds no further KeyDown, as the fourth
    // frame shows.
    InputQueue::PressKey(Key::K);
    EXPECT_THAT(nextFrame(), ElementsAre(true, true, false));
    // The release gets a frame of its own, so the press queued after it shows as a new KeyDown in
    // the third frame.
    EXPECT_THAT(nextFrame(), ElementsAre(false, false, true));
    EXPECT_THAT(nextFrame(), ElementsAre(true, true, false));
    EXPECT_THAT(nextFrame(), ElementsAre(false, true, false));
    InputQueue::ReleaseAll();
    EXPECT_THAT(nextFrame(), ElementsAre(false, false, true));
    // A was not held, so ReleaseAll gives it no KeyUp.
    EXPECT_FALSE(Input::KeyUp(Key::A));
}

TEST_F(PlatformTest, AFailedWriteLeavesNothingBehind) {
    const fs::path folder = Files::DataFolder() / "new";
    Files::Write(folder / "taken/file", "kept");
    // The target is a folder with a file in it, so the write cannot put a file in its place.
    EXPECT_THROW(Files::Write(folder / "taken", "text"), std::system_error);
    // The one entry is the folder taken, so no temporary file of the failed write remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_EQ(Files::Read(folder / "taken/file"), "kept");
    EXPECT_EQ(Files::Read(folder / "missing"), std::nullopt);
}

TEST_F(PlatformTest, FilesWrittenTogetherChangeAllOrNotAtAllWhereverTheGameIsKilled) {
    const fs::path folder = Files::DataFolder();
    const fs::path killed = ScratchFolder() / "killed";
    const auto writeBoth = [&](std::string_view text) {
        const Files::Together together;
        Files::Write(folder / "paid.json", text);
        Files::Write(folder / "bought.json", text);
        // Copied while together is still in scope, so the snapshot shows the folder just before
        // the commit. Both calls copy to the same place, hence the overwriting; the second leaves
        // the old files next to the temporary new ones.
        fs::copy(folder, killed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    };
    const auto contents = [&] {
        std::vector<std::string> texts;
        // The order of a directory walk is unspecified, which does no harm as both files should
        // hold the same text.
        for (const auto& entry : fs::directory_iterator(folder)) {
            texts.push_back(Files::Read(entry.path()).value());
        }
        return texts;
    };
    const auto goBackToTheKill = [&] {
        fs::remove_all(folder);
        fs::copy(killed, folder);
    };
    writeBoth("old");
    writeBoth("new");
    EXPECT_THAT(contents(), ElementsAre("new", "new"));

    goBackToTheKill();
    Restart();
    // Without a commit marker the next run drops the temporary files. Two entries also means that
    // none of them is left over.
    EXPECT_THAT(contents(), ElementsAre("old", "old")) << "killed before the commit";

    goBackToTheKill();
    // Builds by hand the state in the middle of a commit: the marker exists and one of the two
    // files has been renamed. The next run has to finish the other rename, as going back is no
    // longer possible.
    Files::Append(folder / fmt::format("drafts.{}.commit", getpid()), "");
    fs::rename(folder / fmt::format("paid.json.{}.tmp", getpid()), folder / "paid.json");
    Restart();
    EXPECT_THAT(contents(), ElementsAre("new", "new")) << "killed in the middle of it";
}

TEST_F(PlatformTest, PreferencesAreOnDiskAtOnceAndOutliveTheRun) {
    Preferences::SetInt("Music", 0);
    Preferences::SetString("Level", "ğ7");
    EXPECT_THAT(Files::Read(Files::DataFolder() / "prefs.json").value(), HasSubstr("ğ7"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("Music", 1), 0);
    EXPECT_EQ(Preferences::GetString("Level"), "ğ7");
    // A value of another type counts as absent, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("Level", 5), 5);
    EXPECT_EQ(Preferences::GetInt("Sound", 1), 1);
}

TEST_F(PlatformTest, DamagedPreferencesAreKeptAsideAndGoOnFromTheLastCopyWritten) {
    Preferences::SetString("Level", "4");
    const std::string texts[] = {"{\"Music\": ", "[1]", ""};
    for (const std::string& text : texts) {
        // Preferences are read at their first use in a run, so the text written after the restart
        // is what this run finds.
        Restart();
        Files::Write(Files::DataFolder() / "prefs.json", text);
        // Level comes from the last good copy, which has to survive all three rounds.
        EXPECT_EQ(Preferences::GetString("Level"), "4");
        Preferences::SetInt("Music", 2);
        // The load and the later write together report the damage once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        Restart();
        EXPECT_EQ(Preferences::GetInt("Music"), 2);
        EXPECT_EQ(Preferences::GetString("Level"), "4");
    }
    // Later damaged files get a number, so an earlier one is not overwritten.
    for (const auto& [copy, text] :
         {std::pair(".damaged", texts[0]), {".damaged2", texts[1]}, {".damaged3", texts[2]}}) {
        EXPECT_EQ(Files::Read(Files::DataFolder() / ("prefs.json" + std::string(copy))), text) << copy;
    }
}

TEST_F(PlatformTest, AFolderInThePlaceOfThePreferencesIsMovedAsideAndTheyGoOn) {
    Preferences::SetInt("Music", 3);
    Restart();
    const fs::path file = Files::DataFolder() / "prefs.json";
    fs::remove(file);
    fs::create_directories(file / "inside");
    EXPECT_EQ(Preferences::GetInt("Music"), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    // The folder is moved with its contents, not emptied or deleted.
    EXPECT_TRUE(fs::is_directory(Files::DataFolder() / "prefs.json.damaged/inside"));
    Preferences::SetInt("Music", 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Music"), 4);
}

TEST_F(PlatformTest, AWholeNumberWrittenWithAPointIsThatNumber) {
    Files::Write(Files::DataFolder() / "prefs.json", R"({"Done": 1.0, "Half": 2.5, "Name": 3, "Huge": 1e12})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Done"), 1);
    // 2.5 is not whole and 1e12 does not fit an int, so both give the fallback instead of a
    // rounded or cut value.
    EXPECT_EQ(Preferences::GetInt("Half", 7), 7);
    EXPECT_EQ(Preferences::GetString("Name", "x"), "x");
    EXPECT_EQ(Preferences::GetInt("Huge", 7), 7);
    // Name is read a second time to show that the warning is not repeated, which the count below
    // checks.
    EXPECT_EQ(Preferences::GetString("Name", "x"), "x");
    for (const char* key : {"Half", "Name", "Huge"}) {
        EXPECT_EQ(std::ranges::count_if(log,
                                        [&](const std::string& line) {
                                            return line.find(fmt::format("prefs.json: {} holds", key)) !=
                                                   std::string::npos;
                                        }),
                  1)
            << "one warning for " << key;
    }
}

TEST_F(PlatformTest, TheGameGoesOnWithoutAWritableFolder) {
    Files::Write(Files::DataFolder() / "file", "");
    // The path leads through a plain file, so the folder cannot be created whatever rights the
    // user has.
    options.dataFolder /= "file/data";
    Restart();
    Preferences::SetInt("Music", 3);
    AnalyticsClient().LogEvent("first");
    AnalyticsClient().LogEvent("second");
    // The value is kept in memory for this run although it could not be saved.
    EXPECT_EQ(Preferences::GetInt("Music"), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error Occured when Save Type:Preferences")));
    EXPECT_TRUE(Files::HasStorageTrouble());
    // One preference and two events fail to be saved, but only two lines are logged, so trouble
    // with the event file is not reported for each event.
    EXPECT_THAT(log, SizeIs(2));
}

TEST_F(PlatformTest, EventsKeepTheirOrderInAFileOfBoundedSize) {
    // An event takes more than 10,000 bytes, so 300 of them come to about 3 MB and must push out
    // older ones. The number needs more than 32 bits.
    const AnalyticsParameters parameters = {{"z", std::string(10'000, 'x')}, {"a", std::int64_t{1} << 40}};
    for (int i = 0; i < 300; ++i) {
        AnalyticsClient().LogEvent(std::to_string(i), parameters);
    }
    AttributionClient().TrackEvent("token");

    const std::vector<SentEvent> kept = SentEvents();
    ASSERT_THAT(kept, SizeIs(testing::AllOf(testing::Gt(50), testing::Lt(110))));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The newest events are the ones kept, without gaps: with 80 left, the first would be 220
        // and the last 299.
        EXPECT_TRUE(kept[i] == (SentEvent{std::to_string(300 - kept.size() + i), parameters})) << i;
    }
    EXPECT_THAT(SentAttributionTokens(), ElementsAre("token"));
}

TEST_F(PlatformTest, AnEventLogCutInMidLineIsEndedBeforeTheNextRunsLines) {
    AnalyticsClient().LogEvent("whole");
    const fs::path file = Files::DataFolder() / "analytics.jsonl";
    // Stands for a run killed while writing a line, which therefore has no line end.
    Files::Append(file, R"({"event": "cut", "par)");
    Restart();
    AnalyticsClient().LogEvent("first");
    AnalyticsClient().LogEvent("second");
    std::vector<std::string> lines;
    std::istringstream text(Files::Read(file).value());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    // The new run ends the cut line first. Otherwise first would be joined to it, leaving three
    // lines and an event that cannot be parsed.
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_EQ(lines[1], R"({"event": "cut", "par)");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "second");
}

TEST_F(PlatformTest, TheGameStartsWhenWhatAKilledRunLeftCannotBeCleared) {
    const fs::path stuck = Files::DataFolder() / fmt::format("Wallet.json.{}.tmp", getpid());
    // A folder with something in it takes the name of a temporary file, so clearing it away as a
    // file fails.
    Files::Write(stuck / "inside", "");
    Restart();
    EXPECT_TRUE(fs::exists(stuck));
    // The trouble is only logged, and the run starts and saves preferences as usual.
    EXPECT_THAT(log, testing::Contains(HasSubstr("could not be cleared")));
    Preferences::SetInt("Music", 1);
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
}

TEST_F(PlatformTest, OnlyWebAddressesAndTheGamesOwnPagesAreOpened) {
    WriteContent("pages/test.html", "");
    // This file exists, so the path that climbs out of pages is refused for where it leads, not
    // because nothing is there.
    Files::Write(options.contentFolder / "../outside.html", "");
    for (const char* refused : {"", "--help", "file:///etc/passwd", "pages/../../outside.html", "palette.yaml"}) {
        Links::Open(refused);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << refused;
    }
    Links::Open("https://example.org/a b;c");
    Links::Open("pages/test.html");
    // A web address is passed on unchanged, with its space and semicolon, while a page becomes a
    // full path in the content folder.
    EXPECT_THAT(Links::Opened(),
                ElementsAre("https://example.org/a b;c", (options.contentFolder / "pages/test.html").string()));
}

TEST_F(PlatformTest, IdsAndTheWallClockRepeatInASteppedRun) {
    const WallClock::TimePoint start = WallClock::Now();
    const std::string id = NewUniqueId();
    // The form of a random UUID: the 4 is its version and the digit from 8 to b its variant.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUniqueId(), id);
    Time::SetSpeed(0);
    Play(2);
    // The wall clock follows the stepped frames, not game time, so it advances by 2 seconds in a
    // pause.
    EXPECT_NEAR(WallClock::SecondsSince(start), 2, 1e-4);

    Restart();
    EXPECT_EQ(NewUniqueId(), id);
    EXPECT_EQ(WallClock::Now(), start);
}

TEST(WindowShapeTest, TheWindowSuitsTheDisplay) {
    struct Case {
        Vec2i display;
        int screenHeight;
        Vec2i window;
    };
    // Windows keep the shape of a screen 1080 wide: 960 * 1080 / 1920 = 540. The last display is
    // three times as high as wide, yet its screen height is 2400, and its own width limits the
    // window: 400 * 2400 / 1080 = 889.
    for (const Case& row : {Case{{1920, 1080}, 1920, {540, 960}}, Case{{1366, 768}, 1920, {405, 720}},
                            Case{{3840, 2160}, 1920, {1010, 1795}}, Case{{1080, 2160}, 2160, {898, 1795}},
                            Case{{400, 1200}, 2400, {400, 889}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", row.display.x, row.display.y));
        EXPECT_EQ(ScreenHeightFor(row.display), row.screenHeight);
        EXPECT_EQ(WindowSizeFor(row.display, row.screenHeight), row.window);
    }
}

} // namespace
} // namespace Tarnwick::Brennova
