/*
 * Checks that the character repo keeps a sound team whatever the save files hold. Tests write or
 * read CharacterStatuses and CharacterIndices in the data folder, ask the repo for statuses and
 * slots, and use Restart to make it load the files anew. The data folder survives a restart, which
 * lets a test check what was saved and obliges it to clear away what it does not want.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "BattlefieldTest.h"

namespace Tarnwick::Brennova {
namespace {

using Json = nlohmann::ordered_json;

class RosterTest : public BattlefieldTest {
protected:
    void WriteSave(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game reads it.
        std::ofstream(options.dataFolder / (name + ".json")) << text;
    }
    // An ordered_json object equals another only if the keys also come in the same order, so
    // comparisons cover the field order too.
    Json ReadSave(const std::string& name) { return Json::parse(std::ifstream(options.dataFolder / (name + ".json"))); }
};

TEST_F(RosterTest, ANewPlayersTeamStandsInAlphabeticalOrderAndChangesLast) {
    // Called for its effect: asking for the slots of a new player writes the file.
    Characters().GetSlotIndices();
    EXPECT_EQ(ReadSave("CharacterIndices"), Json::parse(R"([{"Id": "ACHILLES", "Index": 0},
        {"Id": "BABYLONIAN WIZARD", "Index": 1}, {"Id": "LEONID", "Index": 2}, {"Id": "ODYSSEUS", "Index": 3}])"));

    // Swaps the fighters in slots 0 and 2. The new order and the level raised from 1 to 2 must
    // both survive the restart.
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
    // Level 40 lies beyond the last level, 10, and MERLIN is no fighter of this content.
    const std::string beyond =
        R"({"Id": "LEONID", "Level": 40, "IsUnlocked": true, "IsSelected": true, "IsAvailable": false, "IsNew": true})";
    const std::string unknown =
        R"({"Id": "MERLIN", "Level": 3, "IsUnlocked": true, "IsSelected": true, "IsAvailable": true, "IsNew": false})";
    WriteSave("CharacterStatuses", "[" + beyond + "," + unknown + "]");
    WriteSave("CharacterIndices", R"([{"Id": "MERLIN", "Index": 0}, {"Id": "LEONID", "Index": 1}])");

    // MERLIN is left out of the roster but not forgotten: the files saved below still hold him.
    EXPECT_EQ(Characters().GetCharacterStatuses().size(), 10);
    EXPECT_THROW(Characters().GetCharacterStatus("MERLIN"), std::out_of_range);
    EXPECT_EQ(Characters().GetCharacterStatus("LEONID").Level, 10);
    EXPECT_EQ(Characters().GetCharacterModel("LEONID", 40)->Level, 10);
    EXPECT_GT(Characters().GetCharacterUpgradeCost("LEONID").CostAt(40).GoldCost, 0);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("holds 40")));

    std::map<int, std::string> slots;
    for (const CharacterSlotIndex& slot : Characters().GetSlotIndices()) {
        slots[slot.Index] = slot.Id;
    }
    // LEONID keeps slot 1. MERLIN's slot 0 counts as free, and the others fill 0, 2 and 3 in
    // alphabetical order.
    EXPECT_EQ(slots, (decltype(slots){{0, "ACHILLES"}, {1, "LEONID"}, {2, "BABYLONIAN WIZARD"}, {3, "ODYSSEUS"}}));

    Characters().Save();
    Characters().SaveSlotIndicies();
    Json held = Json::parse(beyond);
    held["Level"] = 10;
    EXPECT_EQ(ReadSave("CharacterStatuses").front(), held);
    EXPECT_EQ(ReadSave("CharacterStatuses").back(), Json::parse(unknown));
    EXPECT_EQ(ReadSave("CharacterIndices").back()["Id"], "MERLIN");
}

TEST_F(RosterTest, WhateverTheFilesSayTheTeamIsFourUnlockedFightersInSlotsOfTheirOwn) {
    // Each record is written out whole, so that none is added from the defaults.
    const auto statuses = [](const std::map<std::string, const char*>& changed, const char* others = "{}") {
        Json records = Json::array();
        for (const auto& [id, definition] : Characters().CharacterTypeDefinitionMap()) {
            Json record = {{"Id", id}, {"Level", 1}, {"IsUnlocked", false}, {"IsSelected", false}};
            // Fields in the change replace those of the base record; update also copies a null, so
            // IsSelected stays present with no value.
            record.update(Json::parse(changed.contains(id) ? changed.at(id) : others));
            records.push_back(record);
        }
        return records.dump();
    };
    const char* member = R"({"IsUnlocked": true, "IsSelected": true})";
    const char* spare = R"({"IsUnlocked": true})";
    const char* older = R"({"IsUnlocked": true, "IsSelected": null})";
    struct Case {
        std::string name, statuses, slots;
        std::vector<std::string> team;
    };
    // In order: three spares make a team of three; of five older records WEREBEAR stays out; with
    // nobody unlocked four fighters are given; a locked fighter is dropped though selected. Then
    // the saved slots choose four from the whole roster, where GREEK ORACLE holds slot 2 against
    // the later LEONID. Last, ACHILLES keeps the first of two entries, slot 3, while the slots
    // -2147483648 and 99 are void and their fighters take free ones.
    const Case cases[] = {
        {"nobody selected",
         statuses({{"ACHILLES", spare}, {"WEREBEAR", spare}, {"LEONID", spare}}),
         "",
         {"ACHILLES", "LEONID", "WEREBEAR"}},
        {"an older file without the field",
         statuses({{"ACHILLES", older},
                   {"LEONID", older},
                   {"ODYSSEUS", older},
                   {"BABYLONIAN WIZARD", older},
                   {"WEREBEAR", older}}),
         "",
         {"ACHILLES", "BABYLONIAN WIZARD", "LEONID", "ODYSSEUS"}},
        {"nobody unlocked",
         statuses({{"GREEK ORACLE", R"({"IsSelected": true})"}}),
         "",
         {"ACHILLES", "BABYLONIAN WIZARD", "LEONID", "ODYSSEUS"}},
        {"a locked fifth",
         statuses({{"ACHILLES", member},
                   {"LEONID", member},
                   {"ODYSSEUS", member},
                   {"WEREBEAR", member},
                   {"GREEK ORACLE", R"({"IsSelected": true})"}}),
         "",
         {"ACHILLES", "LEONID", "ODYSSEUS", "WEREBEAR"}},
        {"everybody",
         statuses({}, member),
         R"([{"Id": "WEREBEAR", "Index": 0}, {"Id": "SLAVIC CLERIC", "Index": 3}, {"Id": "ODYSSEUS", "Index": 1},
             {"Id": "GREEK ORACLE", "Index": 2}, {"Id": "LEONID", "Index": 2}])",
         {"WEREBEAR", "ODYSSEUS", "GREEK ORACLE", "SLAVIC CLERIC"}},
        {"slots out of range and twice",
         statuses({{"ACHILLES", member}, {"LEONID", member}, {"ODYSSEUS", member}, {"BABYLONIAN WIZARD", member}}),
         R"([{"Id": "LEONID", "Index": -2147483648}, {"Id": "ACHILLES", "Index": 3}, {"Id": "ACHILLES", "Index": 1},
             {"Id": "ODYSSEUS", "Index": 99}])",
         {"BABYLONIAN WIZARD", "LEONID", "ODYSSEUS", "ACHILLES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building the cases has already loaded the repo, so it must start afresh to read the
        // files written below.
        Restart();
        WriteSave("CharacterStatuses", c.statuses);
        if (c.slots.empty()) {
            // Otherwise the slots saved by the case before would be read.
            std::filesystem::remove(options.dataFolder / "CharacterIndices.json");
        } else {
            WriteSave("CharacterIndices", c.slots);
        }
        // Keyed by slot, so two fighters in one slot would leave the team too short.
        std::map<int, std::string> slots;
        for (const CharacterSlotIndex& slot : Characters().GetSlotIndices()) {
            EXPECT_TRUE(slot.Index >= 0 && slot.Index < Character::Repo::CharacterRepo::TeamSize)
                << slot.Id << " " << slot.Index;
            slots[slot.Index] = slot.Id;
        }
        std::vector<std::string> team;
        for (const auto& [index, id] : slots) {
            team.push_back(id);
            EXPECT_TRUE(Characters().GetCharacterStatus(id).IsUnlocked) << id;
        }
        EXPECT_EQ(team, c.team);
        // Whoever found no place must also be deselected: of ten selected fighters four remain.
        EXPECT_EQ(std::ranges::count(Characters().GetCharacterStatuses(), true, &CharacterStatus::IsSelected),
                  std::ssize(c.team));

        Characters().Save();
        Characters().SaveSlotIndicies();
        Restart();
        EXPECT_EQ(Characters().GetSlotIndices().size(), c.team.size());
    }
}

TEST_F(RosterTest, ARepeatedFighterKeepsTheRecordThatHasGotFurther) {
    WriteSave("CharacterStatuses", R"([{"Id": "WEREBEAR", "Level": 1, "IsUnlocked": false},
        {"Id": "LEONID", "Level": -2147483648, "IsUnlocked": true, "IsSelected": true},
        {"Id": "WEREBEAR", "Level": 3, "IsUnlocked": true}, {"Id": "WEREBEAR", "Level": 2, "IsUnlocked": true}])");
    EXPECT_EQ(Characters().GetCharacterStatuses().size(), 10);
    // Of the records at levels 1, 3 and 2 the highest wins, not the first or the last.
    EXPECT_EQ(Characters().GetCharacterStatus("WEREBEAR").Level, 3);
    EXPECT_TRUE(Characters().GetCharacterStatus("WEREBEAR").IsUnlocked);
    // The lowest int is raised to level 1.
    EXPECT_EQ(Characters().GetCharacterStatus("LEONID").Level, 1);
    Characters().Save();
    EXPECT_EQ(
        std::ranges::count(ReadSave("CharacterStatuses"), Json("WEREBEAR"), [](const Json& r) { return r["Id"]; }), 1);
}

TEST_F(RosterTest, EveryFighterHasItsLevelsPricesAndBlocksThatFitACard) {
    for (const CharacterStatus& status : Characters().GetCharacterStatuses()) {
        SCOPED_TRACE(status.Id);
        const CharacterDefinition& definition = Characters().GetCharacterDefinition(status.Id);
        // One less than the number of costs: eleven entries mean levels 1 to 10.
        const int lastLevel = std::ssize(Characters().GetCharacterUpgradeCost(status.Id).UpgradeCosts) - 1;
        for (int level = 1; level <= lastLevel; ++level) {
            EXPECT_TRUE(definition.GetLevelDefinition(level)) << level;
        }
        EXPECT_FALSE(definition.GetLevelDefinition(lastLevel + 1));
        for (const BlockLayout* layout : definition.BlockLayoutList()) {
            for (const Vec2i cell : layout->UnitPositions) {
                // Keeps each block within the 3 by 3 cells around its centre.
                EXPECT_LE(std::max(std::abs(cell.x), std::abs(cell.y)), 1);
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Brennova
