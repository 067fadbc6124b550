/*
 * Plays the two menu tutorials with the bot, one after the other as test parameters, and checks
 * how they look, how they survive restarts and whether a player can get stuck in them. SetUp
 * stores what a player has done by the time the tutorial begins; each test then opens the menu
 * itself, after any settings of its own. Progress is read from two sides: the preferences hold the
 * stored index and the finished flag, and the step runner in the scene tells which step is shown.
 * PlayToStep brings the two together.
 */
#include "engine/ui/Label.h"
#include "playtest/bot/Bot.h"
#include "support/MenuTest.h"
#include "tutorial/menu/FTUEManagerBase.h"
#include "tutorial/menu/NFTUEManager.h"
#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {
namespace {

namespace fs = std::filesystem;

/// One of the two menu tutorials, and the player whom it meets.
struct Lesson {
    // Part of the preference keys: "1" leads to FTUE1_Current_Index and IsMetaFTUE1Finished.
    std::string id;
    // The indices run from 0 to one below this.
    int steps;
};

// Becomes the ending of the test's name, where GoogleTest takes letters, digits and underscores
// only.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << (lesson.id == "1" ? "First" : "Second");
}

class MenuTutorial : public MenuTest, public testing::WithParamInterface<Lesson> {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Preferences::SetInt("IsFTUECompleted", 1);
        Levels().SetLevelProgress("1", 5);
        // The second tutorial follows on the first, so the first is marked finished, level 2 is
        // the last one played with five waves won, and the experience from level 1's last chest is
        // added.
        if (GetParam().id == "2") {
            Preferences::SetInt("IsMetaFTUE1Finished", 1);
            Preferences::SetString("LastPlayedLevelID", "2");
            Levels().SetLevelProgress("2", 5);
            Give({{"EXP",
                   LoadAsset<Meta::Data::ChestDefinitionSO>("chests/level_1_5").SoftCurrencyAmountMap().At("EXP")}});
        }
    }

    static std::string IndexKey() { return "FTUE" + GetParam().id + "_Current_Index"; }
    static int StoredIndex() { return Preferences::GetInt(IndexKey(), 0); }
    static bool IsFinished() { return Preferences::GetInt("IsMetaFTUE" + GetParam().id + "Finished", 0) == 1; }

    // Null both when the tutorial's object is not in the scene and when its runner shows no step
    // at the moment.
    static const NFTUEStepInfo* ShownStep() {
        const Ref<Object> runner = FindInScene(GetParam().id == "1" ? "PartOne" : "PartTwo");
        return runner ? runner->Get<StepRunner>()->ShownStep() : nullptr;
    }

    // The bot stops at this index or any later one, and the result is true only for the exact
    // index. A skipped step therefore fails at once, instead of after the whole time limit.
    bool PlayToStep(int index) {
        return Bot(*this).PlayUntil([&] { return ShownStep() && StoredIndex() >= index; }, 120) &&
               StoredIndex() == index;
    }

    /// The menu takes touches again, and the player can get into a battle.
    void ExpectAFreePlayer() {
        Bot bot(*this);
        EXPECT_TRUE(bot.PlayUntil(IsFinished, 180)) << "stuck at step " << StoredIndex();
        EXPECT_TRUE(bot.PlayUntil([] { return Scenes::CurrentName() != "Menu"; }, 180));
    }

    // Copies the files that lie directly in the data folder; without the recursive option,
    // fs::copy does not go into subfolders.
    fs::path KeepSaves(const std::string& name) {
        fs::copy(options.dataFolder, ScratchFolder() / name);
        return ScratchFolder() / name;
    }
};

TEST_P(MenuTutorial, ShowsEveryStepClearlyAndTeachesWhatItSays) {
    OpenScene("Menu");
    for (int index = 0; index < GetParam().steps; ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(PlayToStep(index));
        // Gives the spotlight and the bubble time to settle before they are measured.
        Play(0.6f);
        const NFTUEStepInfo* step = ShownStep();
        ASSERT_TRUE(step);
        const Ref<SpotlightOverlay> spotlight = SpotlightOverlay::Current();
        const Rect bubble = *Sight::RectOf(Sight::Find("Container/Bubble"));
        // The subject is the control to be touched if the step names one, and otherwise the whole
        // target.
        const Rect subject = *Sight::RectOf(step->Control ? step->Control : step->Target);
        EXPECT_TRUE(spotlight->Hole().Contains(subject.Center()));
        // The target is measured again now and compared with the hole cut earlier. With a padding
        // of 20 and a target whose top is at 500, the hole's top has to lie between 518 and 522.
        const float above = spotlight->Hole().max.y - SpotlightOverlay::ScreenBounds(step->Target).max.y;
        EXPECT_NEAR(above, spotlight->Options().paddingTop, 2) << "the target was measured while it moved";
        EXPECT_TRUE(bubble.min.y >= 0 && bubble.max.y <= Screen::Size().y);
        EXPECT_FALSE(bubble.Overlaps(subject));
        EXPECT_FALSE(Sight::Find("Bubble/Text")->Get<Label>()->IsClipped());
    }
    ASSERT_TRUE(Bot(*this).PlayUntil(IsFinished, 10));

    if (GetParam().id == "1") {
        EXPECT_EQ(Scenes::CurrentName(), "Level2");
        EXPECT_THAT(log, testing::Contains("[INFO] FTUE Part One is Finished.").Times(1));
        EXPECT_FALSE(Fighters().GetCharacterStatus("ACHILLES").IsSelected);
    } else {
        EXPECT_EQ(Commanders().CurrentlyAssignedCommanderId(), "BOREA");
        EXPECT_EQ(Commanders().GetCommanderStatus("BOREA").Level, 2);
    }
}

TEST_P(MenuTutorial, FinishesWhenRestartedBeforeOrAfterAnyStepsAction) {
    OpenScene("Menu");
    std::vector<fs::path> saves;
    for (int index = 0; index < GetParam().steps; ++index) {
        ASSERT_TRUE(PlayToStep(index));
        saves.push_back(KeepSaves(std::to_string(index)));
    }
    // A step's action is saved a moment before the next index is: the next step's saves, under this step's index.
    for (int index = 0; index < GetParam().steps; ++index) {
        // Step 3 is tried on the saves of steps 3 and 4. The last step has no successor, so min
        // keeps it on its own saves.
        for (const int savesOf : {index, std::min(index + 1, GetParam().steps - 1)}) {
            SCOPED_TRACE(fmt::format("step {} on the saves of step {}", index, savesOf));
            // The run ends before its folder is replaced, and the next one starts on the copied
            // files.
            EndRun();
            fs::remove_all(options.dataFolder);
            fs::copy(saves[savesOf], options.dataFolder);
            Restart();
            Preferences::SetInt(IndexKey(), index);
            OpenScene("Menu");
            // On its own saves the step must come back. On the next step's saves its action is
            // already done, so it may be passed over.
            if (savesOf == index) {
                EXPECT_TRUE(PlayToStep(index));
            }
            EXPECT_TRUE(Bot(*this).PlayUntil(IsFinished, 180)) << "stuck at step " << StoredIndex();
        }
    }
}

TEST_P(MenuTutorial, PassesOverWhatAPlayerWithNothingCannotDo) {
    Levels().SetLevelProgress("1", 0);
    Levels().SetLevelProgress("2", 0);
    // 0 means begun but not finished, so the tutorial runs although the waves it builds on are
    // gone.
    Preferences::SetInt("IsMetaFTUE" + GetParam().id + "Finished", 0);
    OpenScene("Menu");
    ExpectAFreePlayer();
}

TEST_P(MenuTutorial, WildTouchesCannotStrandIt) {
    OpenScene("Menu");
    // A fixed seed repeats the same touches on every run. Between the bursts the bot plays for a
    // moment, which lets the tutorial advance.
    RandomSource dice(7);
    const auto anywhere = [&] { return Vec2(dice.Value(), dice.Value()) * Screen::Size(); };
    Bot bot(*this);
    for (int round = 0; round < 400 && !IsFinished(); ++round) {
        for (int touch = 0; touch < 6; ++touch) {
            Tap(anywhere());
        }
        Drag(anywhere(), anywhere());
        bot.Play(0.3f);
    }
    EXPECT_TRUE(IsFinished()) << "stuck at step " << StoredIndex();
    ExpectAFreePlayer();
}

TEST_F(MenuTest, TheSecondTutorialStartsOnlyAfterABattleThatReachedItsWave) {
    struct Case {
        std::string lastPlayed;
        int wave;
        int flag;
    };
    Preferences::SetInt("IsMetaFTUE2Finished", -1);
    Levels().SetLevelProgress("1", 5);
    // The first case is one wave short and the second has the wrong level as the last played; the
    // third meets both conditions. It has to come last, because starting the tutorial turns the
    // flag from -1 to 0.
    for (const Case& each : {Case{"2", 4, -1}, {"1", 5, -1}, {"2", 5, 0}}) {
        Preferences::SetString("LastPlayedLevelID", each.lastPlayed);
        Levels().SetLevelProgress("2", each.wave);
        Relaunch();
        Play(1);
        EXPECT_EQ(Preferences::GetInt("IsMetaFTUE2Finished", -1), each.flag);
        EXPECT_EQ(CanTap("FigthButton"), each.flag == -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, MenuTutorial, testing::Values(Lesson{"1", 17}, Lesson{"2", 15}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Tarnwick::Brennova
