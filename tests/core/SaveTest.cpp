/*
 * Puts JSON text into the data folder, lets the repositories load it through the fixture's
 * accessors, changes and saves something, and then compares the files, the held values and the
 * log. Loading is lazy, so a test has to write its file before it first asks for the repository.
 * Restart makes the next access read from disk again, which is how a test tells stored progress
 * from progress that was only held in memory. A file that cannot be read at all gives an error
 * that TakeErrors returns, while single bad values are repaired and only mentioned in the log.
 */
#include "core/ProgressTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using SaveTest = ProgressTest;

// Gives the raw text, where Saved gives parsed JSON, so damaged files can be compared byte for
// byte.
std::optional<std::string> FileText(const std::string& name) {
    return Files::Read(Files::DataFolder() / name);
}

// Sends text through one load and one save as T. The result is parsed as ordered_json because
// plain json would sort the keys and hide their order; dump() then drops the indentation. If the
// load gives nothing, value() throws and the test fails.
template <class T> std::string Rewritten(const std::string& text) {
    LocalData::WriteText("Sample", text);
    LocalData::Save(LocalData::Load<T>("Sample").value(), "Sample");
    return nlohmann::ordered_json::parse(LocalData::ReadText("Sample")).dump();
}

TEST_F(SaveTest, LayoutsAreWrittenBackInTheirOwnOrder) {
    // Z stays before A, so currencies keep the order of the file, while the fields of a record
    // take the fixed order Id, Value. A record without an Id takes its key, here "A", and the
    // whole number 7 comes back as 7.0.
    EXPECT_EQ(Rewritten<Main::Wallet::Wallet>(R"({"_currencies":{"Z":{"Value":0.1,"Id":"Gold"},"A":{"Value":7}}})"),
              R"({"_currencies":{"Z":{"Id":"Gold","Value":0.1},"A":{"Id":"A","Value":7.0}}})");
    // The unknown key Extra is not carried over.
    EXPECT_EQ(Rewritten<Player::PlayerData>(R"({"ClaimedRewardLevels":[2],"Extra":1,"ProgressionInfo":{"Level":3}})"),
              R"({"ProgressionInfo":{"Level":3},"ClaimedRewardLevels":[2]})");
    // The empty object still becomes a row, with a null LevelId and wave 0.
    EXPECT_EQ(Rewritten<std::vector<Level::Data::ProgressInfo>>(R"([{"WaveId":5,"LevelId":"1"},{}])"),
              R"([{"LevelId":"1","WaveId":5},{"LevelId":null,"WaveId":0}])");
    EXPECT_EQ(Rewritten<Commander::Data::CommanderStatusData>(
                  R"({"CurrentlyAssignedCommanderId":null,"CommanderStatuses":[{"IsUnlocked":true,"Id":"A"}]})"),
              R"({"CommanderStatuses":[{"Id":"A","Level":1,"IsUnlocked":true}],"CurrentlyAssignedCommanderId":null})");
    // Rewritten removes the whitespace from its result, so the indentation is checked on the
    // stored text, which is still that of the last call above.
    EXPECT_THAT(LocalData::ReadText("Sample"), StartsWith("{\n  \"CommanderStatuses\": [\n"));
}

TEST_F(SaveTest, TheFirstRunWritesTheDefaultsAndOnlySavedChangesLast) {
    // Asking for the entity is enough to create the file, as the test calls no save before it
    // reads level 1 back.
    Players().Entity();
    EXPECT_EQ(Saved("Player")["ProgressionInfo"]["Level"], 1);

    SetBalance("Gold", 70);
    WalletRepo().Save();
    SetBalance("Gold", 5);
    // Play changes the held wallet and not the source with the defaults, which still says 0 after
    // balances of 70 and 5. The 5 is never saved, so the restart brings back 70.
    EXPECT_EQ(WalletRepo().Repository.GetSource().GetCurrency("Gold").Value(), 0);
    Restart();
    EXPECT_EQ(Balance("Gold"), 70);
}

TEST_F(SaveTest, WithoutLocalDataTheDiskIsLeftAlone) {
    WriteContent("data/test.yaml", "player: {class: PlayerRepositorySO, Repository: "
                                   "{_fileName: Other, _source: {ProgressionInfo: {Level: 4}}}}");
    // Level 4 can only come from _source, as the default level is 1. The file name Other is given
    // too, yet no such file may appear.
    EXPECT_EQ(LoadAsset<Player::PlayerRepositorySO>("test/player").Entity().ProgressionInfo.Level(), 4);
    EXPECT_FALSE(LocalData::Exists("Other"));
}

TEST_F(SaveTest, AFileThatCannotBeReadIsKeptAndTheGameGoesOn) {
    const std::string whole = R"({"ProgressionInfo":{"Level":3},"ClaimedRewardLevels":[2]})";
    // These are valid JSON of the wrong shape, bytes that are not UTF-8, nesting deep enough to
    // exhaust the stack of a naive recursive parser, and a good document with one character too
    // many.
    std::vector<std::string> texts = {"null", "[]", "\xff\xfe garbage", std::string(100'000, '['), whole + "x"};
    // Adds each proper prefix, from the empty text up to one character short of the whole, as a
    // write cut off at that point would leave it. The full length is left out because that text
    // loads.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        texts.push_back(whole.substr(0, length));
    }

    for (const std::string& text : texts) {
        // Shortened so that a failure does not print all 100,000 brackets.
        SCOPED_TRACE(text.substr(0, 80));
        Restart();
        // Both files are left over from the save in the round before. The backup would let the
        // load go on from older progress instead of the defaults, and an older damaged copy would
        // keep its name, so this round's text would land under another one.
        std::filesystem::remove(Files::DataFolder() / "Player.json.damaged");
        std::filesystem::remove(Files::BackupPath(LocalData::FilePath("Player")));
        Put("Player", text);

        EXPECT_EQ(Players().Entity().ProgressionInfo.Level(), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[INFO] Error Occured when Load Type:PlayerData Message:")));
        // Loading alone must not touch the bad file. It is moved aside only when the next save
        // needs its place.
        EXPECT_EQ(FileText("Player.json"), text);

        Players().MarkLevelUpRewardClaimed(9);
        EXPECT_EQ(FileText("Player.json.damaged"), text);
        // Level 9 stands alone: the 2 that many of the texts still show is not salvaged from a
        // file that fails as a whole.
        EXPECT_EQ(Saved("Player")["ClaimedRewardLevels"], Json::array({9}));
    }
}

TEST_F(SaveTest, AValueThatCannotBeUsedFallsBackAloneAndIsWrittenBackRepaired) {
    // The log must contain field after the load. What repaired describes depends on the file: the
    // whole document for Player, only the Gold record for Wallet, and only the first row for
    // LevelProgress, where an empty text stands for the level's highest wave.
    struct Case {
        std::string file, text, field, repaired;
    };
    // 4294967299 is 2^32 + 3 and would turn into a believable 3 if it were cut to 32 bits; it has
    // to fall back to 1. 3.0 counts as the whole number 3, but 2.5 does not. Of the seven claimed
    // levels only one 2 survives: null, the string, the duplicate, both extreme numbers and 1 are
    // dropped. A balance of 2147483647 is held to 10000000, while 1e60 falls back to 0 and
    // 10000048 is kept.
    const Case cases[] = {
        {"Player", R"({"ProgressionInfo":3,"ClaimedRewardLevels":[2]})", "ProgressionInfo",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":"3"},"ClaimedRewardLevels":[2]})", "ProgressionInfo.Level",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":null},"ClaimedRewardLevels":[2]})", "ProgressionInfo.Level",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":2.5},"ClaimedRewardLevels":[2]})", "ProgressionInfo.Level",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":4294967299},"ClaimedRewardLevels":[2]})", "ProgressionInfo.Level",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":3.0},"ClaimedRewardLevels":[null,2,"4",2,-2147483648,10000,1]})",
         "ClaimedRewardLevels[0]", R"({"ProgressionInfo":{"Level":3},"ClaimedRewardLevels":[2]})"},
        {"Player", R"({"ProgressionInfo":{"Level":-1000000000},"ClaimedRewardLevels":[]})", "the player's level",
         R"({"ProgressionInfo":{"Level":1},"ClaimedRewardLevels":[]})"},
        {"Wallet", R"({"_currencies":{"Gold":{"Id":"Gold","Value":"100"},"EXP":{"Id":"EXP","Value":7}}})",
         "_currencies.Gold.Value", R"({"Id":"Gold","Value":0.0})"},
        {"Wallet", R"({"_currencies":{"Gold":{"Id":"Gold","Value":-100},"EXP":{"Id":"EXP","Value":7}}})", "\"Gold\"",
         R"({"Id":"Gold","Value":0.0})"},
        {"Wallet", R"({"_currencies":{"Gold":{"Id":"Gold","Value":1e60},"EXP":{"Id":"EXP","Value":7}}})",
         "_currencies.Gold.Value", R"({"Id":"Gold","Value":0.0})"},
        {"Wallet", R"({"_currencies":{"Gold":{"Id":"","Value":2147483647},"EXP":{"Id":"EXP","Value":7}}})",
         "which is held to 10000000", R"({"Id":"Gold","Value":10000000.0})"},
        {"Wallet", R"({"_currencies":{"Gold":{"Id":"Gold","Value":10000048},"EXP":{"Id":"EXP","Value":7}}})", "lacks",
         R"({"Id":"Gold","Value":10000048.0})"},
        {"LevelProgress", R"([{"LevelId":"1","WaveId":2.5},{"LevelId":"2","WaveId":4}])", "[0].WaveId",
         R"({"LevelId":"1","WaveId":0})"},
        {"LevelProgress", R"([{"LevelId":"1","WaveId":99999},{"LevelId":"2","WaveId":4}])", "level \"1\"", ""},
        {"LevelProgress", R"([{"LevelId":"1","WaveId":-3},{"LevelId":"2","WaveId":4}])", "level \"1\"",
         R"({"LevelId":"1","WaveId":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        Put(c.file, c.text);
        // All three repositories are loaded whatever the case is about, since repairs are logged
        // while loading and the check below needs them done.
        WalletRepo().Entity();
        Players().Entity();
        Levels().GetAllLevelProgresses();
        EXPECT_THAT(log, Contains(HasSubstr(c.field)));

        WalletRepo().Save();
        Players().Repository.Save();
        // Setting progress also saves it, so no separate save follows. Level 3 is used because the
        // cases look at the rows of levels 1 and 2.
        Levels().SetLevelProgress("3", 1);
        const Json saved = Saved(c.file);
        if (c.file == "Player") {
            EXPECT_EQ(saved.dump(), c.repaired);
        } else if (c.file == "Wallet") {
            EXPECT_EQ(saved["_currencies"]["Gold"].dump(), c.repaired);
            // The neighbour of the bad record has to come through unchanged, as has the second row
            // further down.
            EXPECT_EQ(saved["_currencies"]["EXP"]["Value"], 7);
        } else {
            // The limit is read from the level's own data, so wave 99999 is expected to become
            // whatever that level allows. A braced list of pairs that begin with strings makes a
            // JSON object here, not an array.
            const Json first = c.repaired.empty()
                                   ? Json{{"LevelId", "1"}, {"WaveId", Levels().GetLevelInfo("1").MaxProgress}}
                                   : Json::parse(c.repaired);
            EXPECT_EQ(saved[0], first);
            EXPECT_EQ(saved[1]["WaveId"], 4);
        }
    }
}

TEST_F(SaveTest, ADamagedFileGoesOnFromTheLastCopyThatTheGameWrote) {
    // This save also leaves the backup copy. The next line overwrites only the main file, with
    // text that breaks off inside the second row.
    Levels().SetLevelProgress("2", 4);
    Put("LevelProgress", R"([{"LevelId":"1","WaveId":1},{"LevelId":"2","Wave)");
    Restart();
    EXPECT_EQ(Levels().GetLevelProgress("2").WaveId, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load Type:List<ProgressInfo>")));
    EXPECT_THAT(log, Contains(HasSubstr("LevelProgress.json goes on from the copy that the game last wrote")));

    Levels().SetLevelProgress("3", 2);
    Restart();
    // Level 2 was recovered and level 3 set afterwards; finding both after another restart shows
    // that the recovered progress was written back as well.
    EXPECT_EQ(Levels().GetLevelProgress("2").WaveId, 4);
    EXPECT_EQ(Levels().GetLevelProgress("3").WaveId, 2);
    EXPECT_THAT(FileText("LevelProgress.json.damaged"), testing::Optional(HasSubstr(R"("Wave)")));
}

TEST_F(SaveTest, LaterDamageDoesNotReplaceTheCopyOfEarlierDamage) {
    const std::string cut = R"({"_currencies":{"Gold":{"Value":1)";
    // The same damage twice must give one copy, and only the different "{" gets a second file. The
    // explicit std::string is needed because the elements of a braced list in a range-for must
    // share one type.
    for (const std::string& text : {cut, cut, std::string("{")}) {
        Restart();
        Put("Wallet", text);
        EXPECT_EQ(Balance("Gold"), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load Type:Wallet ")));
    }
    EXPECT_EQ(FileText("Wallet.json.damaged"), cut);
    EXPECT_EQ(FileText("Wallet.json.damaged2"), "{");
}

TEST_F(SaveTest, WhatCannotEvenBeReadIsMovedAsideBeforeASave) {
    // Writing a file below Player.json turns that path into a folder, which can neither be read as
    // a save nor simply be overwritten by one. The save has to move it away with its contents.
    Files::Write(LocalData::FilePath("Player") / "inside", "kept");
    Players().MarkLevelUpRewardClaimed(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load Type:PlayerData")));
    EXPECT_EQ(FileText("Player.json.damaged/inside"), "kept");
    EXPECT_EQ(Saved("Player")["ClaimedRewardLevels"], Json::array({2}));
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenLeavesProgressInMemory) {
    Put("Plain", "kept");
    // The path is taken before the data folder changes, so it still points into the old one. The
    // new folder lies below a plain file and therefore cannot be created.
    const std::filesystem::path obstacle = LocalData::FilePath("Plain");
    options.dataFolder = obstacle / "below a file";
    Restart();

    Levels().SetLevelProgress("2", 4);
    EXPECT_EQ(Levels().GetLevelProgress("2").WaveId, 4);
    const auto failure = StartsWith("[INFO] Error Occured when Save Type:List<ProgressInfo> Message:");
    // Two errors come from one change, because the first access already tries to write the
    // defaults.
    EXPECT_THAT(TakeErrors(), ElementsAre(failure, failure));
    EXPECT_EQ(Files::Read(obstacle), "kept");
}

TEST_F(SaveTest, ASaveNeverWritesIntoTheFileThatItReplaces) {
    Players().Entity();
    const auto before = FileText("Player.json");
    // A hard link is a second name for the same stored file. If a save wrote into that file, "old"
    // would change with it; replacing the file under its name leaves "old" with the earlier text.
    std::filesystem::create_hard_link(LocalData::FilePath("Player"), Files::DataFolder() / "old");
    Players().MarkLevelUpRewardClaimed(2);
    EXPECT_NE(FileText("Player.json"), before);
    EXPECT_EQ(FileText("old"), before);
}

TEST_F(SaveTest, AFailedSaveLeavesTheFileAsItWas) {
    SetBalance("Gold", 70);
    WalletRepo().Save();
    // JSON has no way to write NaN, so this save has to fail before it replaces the file that
    // holds 70.
    SetBalance("Gold", NAN);
    EXPECT_FALSE(WalletRepo().Repository.Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Save Type:Wallet")));
    EXPECT_EQ(Saved("Wallet")["_currencies"]["Gold"]["Value"], 70);
}

TEST_F(SaveTest, MissingRecordsAreAddedAndUnknownOnesKeptInTheFile) {
    Put("Wallet", R"({"_currencies":{"Gems":{"Id":"Gems","Value":3},"Gold":{"Id":"Gold","Value":40}}})");
    Put("LevelProgress", R"([{"LevelId":"99","WaveId":7},{"LevelId":"2","WaveId":3}])");
    Put("ClaimedMilestones", R"([{"LevelId":"98","WaveId":5}])");
    Put("CommanderStatuses", R"({"CommanderStatuses":[{"Id":"GONE","Level":4,"IsUnlocked":true}]})");

    EXPECT_EQ(Balance("Gold"), 40);
    EXPECT_EQ(Balance("EXP"), 0);
    EXPECT_EQ(Levels().GetLevelProgress("2").WaveId, 3);
    // Equal sizes mean that each known level got a row and that the unknown level 99 is not shown
    // to the game.
    EXPECT_EQ(Levels().GetAllLevelProgresses().size(), Levels().GetAllLevelInfo().size());
    EXPECT_TRUE(Commanders().GetCommanderStatus("SELENE").IsUnlocked);
    EXPECT_FALSE(Commanders().CommanderIdStatusMap().contains("GONE"));

    WalletRepo().Save();
    Levels().SetLevelProgress("1", 5);
    Levels().MarkMilestoneRewardClaimed("1", 5);
    Commanders().Save();
    EXPECT_EQ(Saved("Wallet")["_currencies"]["Gems"]["Value"], 3);
    // Unknown records are hidden from the game but go back into the file behind the known ones, so
    // saving does not lose them.
    EXPECT_EQ(Saved("LevelProgress").back().dump(), R"({"LevelId":"99","WaveId":7})");
    EXPECT_EQ(Saved("ClaimedMilestones").back()["LevelId"], "98");
    EXPECT_EQ(Saved("CommanderStatuses")["CommanderStatuses"].back()["Level"], 4);
    // The log names the records that were added as well as those that were not recognised.
    for (const char* id : {"Gems", "EXP", "99", "1", "98: wave 5", "GONE", "SELENE"}) {
        EXPECT_THAT(log, Contains(HasSubstr(fmt::format("\"{}\"", id))));
    }
}

TEST_F(SaveTest, LevelsWithoutARowAndCommandersWhoCannotLeadAreRepairedAndWrittenBack) {
    Put("CommanderStatuses", R"({"CurrentlyAssignedCommanderId":"GONE","CommanderStatuses":[
        {"Id":"SELENE","Level":-2147483648},{"Id":"BOREA","Level":2147483647,"IsUnlocked":true}]})");
    // GONE does not exist and SELENE is not marked as unlocked, which leaves BOREA to lead.
    EXPECT_EQ(Commanders().CurrentlyAssignedCommanderId(), "BOREA");
    const int top = Commanders().GetCommanderDefinition("BOREA")->LevelSpan().second;
    for (const auto& [id, level] : {std::pair("SELENE", 1), std::pair("BOREA", top)}) {
        EXPECT_EQ(Commanders().GetCommanderStatus(id).Level, level);
    }
    Commanders().Save();
    EXPECT_EQ(Saved("CommanderStatuses")["CurrentlyAssignedCommanderId"], "BOREA");
    EXPECT_EQ(Saved("CommanderStatuses")["CommanderStatuses"][1]["Level"], top);
    EXPECT_THAT(log, Contains(HasSubstr("\"GONE\"")));
    EXPECT_THAT(log, Contains(HasSubstr("2147483647")));

    Restart();
    Put("CommanderStatuses", R"({"CurrentlyAssignedCommanderId":"AZAR","CommanderStatuses":[
        {"Id":"SELENE","Level":2,"IsUnlocked":true},{"Id":"AZAR","Level":3}]})");
    // AZAR exists but is not unlocked, so an existing Id alone is not enough and SELENE takes
    // over.
    EXPECT_EQ(Commanders().CurrentlyAssignedCommanderId(), "SELENE");
    EXPECT_THAT(log, Contains(HasSubstr("\"AZAR\", which is locked")));

    // Each pair is the stored level and the level held after loading. The smallest int is included
    // because subtracting from it or negating it would overflow.
    for (const auto& [saved, held] :
         {std::pair(-4, 1), std::pair(std::numeric_limits<int>::min(), 1), std::pair(99, Players().TopLevel())}) {
        Restart();
        // Doubled braces are literal ones to fmt, so -4 gives {"ProgressionInfo":{"Level":-4}}.
        Put("Player", fmt::format(R"({{"ProgressionInfo":{{"Level":{}}}}})", saved));
        Players().CheckLevelUp();
        EXPECT_EQ(Players().Entity().ProgressionInfo.Level(), held);
        Players().Repository.Save();
        EXPECT_EQ(Saved("Player")["ProgressionInfo"]["Level"], held);
        EXPECT_THAT(log, Contains(HasSubstr(fmt::format("holds {} ", saved))));
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Tarnwick::Brennova
