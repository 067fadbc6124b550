#include <fstream>

#include <nlohmann/json.hpp>

#include "BattlefieldTest.h"

namespace Tarnwick::Brennova {
namespace {

using Json = nlohmann::ordered_json;

class RosterTest : public BattlefieldTest {
protected:
    void WriteSave(const std::string& name, const std::string& text) {
        std::ofstream(options.dataFolder / (name + ".json")) << text;
    }
    Json ReadSave(const std::string& name) { return Json::parse(std::ifstream(options.dataFolder / (name + ".json"))); }
};

TEST_F(RosterTest, ANewPlayersTeamStandsInAlphabeticalOrderAndChangesLast) {
    Characters().GetSlotIndices();
    EXPECT_EQ(ReadSave("CharacterIndices"), Json::parse(R"([{"Id": "ACHILLES", "Index": 0},
        {"Id": "BABYLONIAN WIZARD", "Index": 1}, {"Id": "LEONID", "Index": 2}, {"Id": "ODYSSEUS", "Index": 3}])"));

    Characters().SetSlotIndex(0, "LEONID");
    Characters().SetSlotIndex(2, "ACHILLES");
    Characters().SaveSlotIndicies();
    Characters().LevelUpCharacter("LEONID");
    Restart();
    EXPECT_EQ(Characters().GetSlotIndices().at(0).Id, "LEONID");
    EXPECT_EQ(Characters().GetSlotIndices().size(), 4);
    EXPECT_EQ(Characters().GetCharacterStatus("LEONID").Level, 2);
}

TEST_F(RosterTest, SavesOfOtherContentPlayOnAndLoseNothing) {
    const std::string beyond =
        R"({"Id": "LEONID", "Level": 40, "IsUnlocked": true, "IsSelected": true, "IsAvailable": false, "IsNew": true})";
    const std::string unknown =
        R"({"Id": "MERLIN", "Level": 3, "IsUnlocked": true, "IsSelected": true, "IsAvailable": true, "IsNew": false})";
    WriteSave("CharacterStatuses", "[" + beyond + "," + unknown + "]");
    WriteSave("CharacterIndices", R"([{"Id": "MERLIN", "Index": 0}, {"Id": "LEONID", "Index": 1}])");

    EXPECT_EQ(Characters().GetCharacterStatuses().size(), 10);
    EXPECT_THROW(Characters().GetCharacterStatus("MERLIN"), std::out_of_range);
    EXPECT_EQ(Characters().GetCharacterModel("LEONID", 40)->Level, 10);
    EXPECT_GT(Characters().GetCharacterUpgradeCost("LEONID").CostAt(40).GoldCost, 0);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("level 40")));

    std::map<int, std::string> slots;
    for (const CharacterSlotIndex& slot : Characters().GetSlotIndices()) {
        slots[slot.Index] = slot.Id;
    }
    EXPECT_EQ(slots, (decltype(slots){{0, "ACHILLES"}, {1, "LEONID"}, {2, "BABYLONIAN WIZARD"}, {3, "ODYSSEUS"}}));

    Characters().Save();
    Characters().SaveSlotIndicies();
    EXPECT_EQ(ReadSave("CharacterStatuses").front(), Json::parse(beyond));
    EXPECT_EQ(ReadSave("CharacterStatuses").back(), Json::parse(unknown));
    EXPECT_EQ(ReadSave("CharacterIndices").back()["Id"], "MERLIN");
}

TEST_F(RosterTest, EveryFighterHasItsLevelsPricesAndBlocksThatFitACard) {
    for (const CharacterStatus& status : Characters().GetCharacterStatuses()) {
        SCOPED_TRACE(status.Id);
        const CharacterDefinition& definition = Characters().GetCharacterDefinition(status.Id);
        const int lastLevel = std::ssize(Characters().GetCharacterUpgradeCost(status.Id).UpgradeCosts) - 1;
        for (int level = 1; level <= lastLevel; ++level) {
            EXPECT_TRUE(definition.GetLevelDefinition(level)) << level;
        }
        EXPECT_FALSE(definition.GetLevelDefinition(lastLevel + 1));
        for (const BlockLayout* layout : definition.BlockLayoutList()) {
            for (const Vec2i cell : layout->UnitPositions) {
                EXPECT_LE(std::max(std::abs(cell.x), std::abs(cell.y)), 1);
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Brennova
