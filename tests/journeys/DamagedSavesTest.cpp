// The game played on saves that another program, another version or a failing disk has left.

#include <set>

#include "battle/phases/Phases.h"
#include "playtest/bot/Bot.h"
#include "support/BattleTest.h"
#include "support/MenuTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The fighters' records as a version of the game without a team would write them: the starters unlocked.
std::string StatusesWithoutATeam() {
    const std::set<std::string> starters = {"ACHILLES", "LEONID", "ODYSSEUS", "BABYLONIAN WIZARD"};
    auto statuses = nlohmann::json::array();
    for (const auto& [id, definition] :
         LoadAsset<Character::Repo::CharacterRepo>("units/characters").CharacterTypeDefinitionMap()) {
        // The records carry these three fields and nothing about who is selected, which is the gap
        // the battle has to cope with.
        statuses.push_back({{"Id", id}, {"Level", 1}, {"IsUnlocked", starters.contains(id)}});
    }
    return statuses.dump();
}

class DamagedSavesBattle : public BattleTest {};

TEST_F(DamagedSavesBattle, ATeamThatNobodyWasSelectedForStillDealsCardsAndWins) {
    Files::Write(LocalData::FilePath("CharacterStatuses"), StatusesWithoutATeam());
    OpenScene("Level1");
    ASSERT_TRUE(Bot(*this).PlayUntil(&IsIn<Stage::State::ResultState>, 400));
    EXPECT_TRUE(dynamic_cast<const Stage::State::ResultState&>(Running().CurrentPhase()).IsWin());
    // The battle must be won and the problem must be logged as well, so the fallback does not pass
    // in silence.
    EXPECT_THAT(log, Contains(HasSubstr("too few fighters in the team")));
}

class DamagedSaves : public MenuTest {};

TEST_F(DamagedSaves, TutorialFlagsWrittenAsOnePointZeroCountAsFinished) {
    // Written before Restart, so that the game reads the flags anew. If 1.0 did not count as 1,
    // Bootstrap would lead to the tutorial and the menu would not come up.
    Files::Write(Files::DataFolder() / "prefs.json",
                 R"({"IsFTUECompleted": 1.0, "IsMetaFTUE1Finished": 1.0, "IsMetaFTUE2Finished": 1.0})");
    Restart();
    OpenScene("Bootstrap");
    ASSERT_TRUE(Bot(*this).PlayUntil([] { return Scenes::CurrentName() == "Menu"; }, 30));
    Play(ScrollSeconds);
    EXPECT_TRUE(CanTap("FigthButton"));
    EXPECT_TRUE(CanTap("RosterToggle"));
}

TEST_F(DamagedSaves, AnyPlayerLevelShowsARowAndTheMenuAnswers) {
    for (const int level : {-1'000'000'000, std::numeric_limits<int>::min(), 0, 10'000}) {
        SCOPED_TRACE(level);
        // The doubled braces are fmt's escape for single ones, so level 0 gives
        // {"ProgressionInfo": {"Level": 0}}.
        Files::Write(LocalData::FilePath("Player"), fmt::format(R"({{"ProgressionInfo": {{"Level": {}}}}})", level));
        Give({{"EXP", 5}});
        Relaunch();
        // Levels outside the range are held to its ends: 10'000 becomes the top level, while 0 and
        // the negative ones become 1.
        const int held = level > 0 ? Players().TopLevel() : 1;
        EXPECT_EQ(TextOf("Progression/Level"), std::to_string(held));
        TapAndWait("RosterToggle");
        EXPECT_TRUE(Sight::Find("RosterView"));
    }
}

TEST_F(DamagedSaves, AFolderThatCannotBeWrittenIsToldOnceOnTheScreenThatIsOpen) {
    Relaunch();
    // A plain file stands where a folder would be needed, so no folder can be made below it and
    // each save fails.
    Files::Write(Files::DataFolder() / "blocker", "");
    options.dataFolder = Files::DataFolder() / "blocker/data";
    Relaunch();
    // Empties the list of errors from the launch, so the last check sees only those that come from
    // saving.
    TakeErrors();
    EXPECT_FALSE(CanTap("Toast/Message"));

    Give({{"Gold", 10}});
    Step();
    EXPECT_EQ(TextOf("Toast/Message"), "Oyun kaydedilemiyor.");
    EXPECT_EQ(Balance("Gold"), 10);
    // Gives the first message time to go, so one found after the second gift would have to be new.
    Play(2);
    Give({{"Gold", 10}});
    Step();
    EXPECT_FALSE(Sight::Find("Toast/Message")) << "told once in a run";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error Occured when Save Type:Wallet")));
}

} // namespace
} // namespace Tarnwick::Brennova
