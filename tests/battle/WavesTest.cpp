/*
 * Sets up waves as short YAML texts, opens a battle on them and checks what comes of it: where
 * enemies stand, which column markers show, which coins drop, and how mana and the wall fare after
 * a win. The waves are set before the battle opens or the config is loaded. After that the tests
 * move time on themselves and read the outcome from the running battle or from the scene.
 */
#include "battle/coins/CoinController.h"
#include "engine/ui/Label.h"
#include "playtest/Sight.h"
#include "support/BattleTest.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Stage::State;
using testing::ElementsAre;
using testing::IsEmpty;

using WavesTest = BattleTest;

std::vector<std::string> ShownCoins() {
    std::vector<std::string> names;
    for (const auto& coin : FindAllInScene<CoinController>()) {
        names.push_back(coin->GetObject()->Name());
    }
    return names;
}

/// The markers on the screen, by the board's column.
std::map<int, std::string> ShownMarkers() {
    std::map<int, std::string> markers;
    for (const Ref<Object>& object : Sight::ActiveObjects()) {
        if (object->Name().ends_with("ColumnMarker")) {
            // Column 3 stands at x = 0, so x = 2 gives column 5. Two markers in one column would
            // leave just the later one in the map.
            markers[RoundToInt(object->Position().x) + 3] = object->Name();
        }
    }
    return markers;
}

TEST_F(WavesTest, AFormationStandsAboveTheBoardAsItIsDrawn) {
    UseWaves({R"({WaveGridOffset: 0, Enemies: ". . . . k3 . .\n. . . . . . .\ng1 . . . . . ."})"});
    OpenBattle();
    Play(1);

    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Enemies of the lowest drawn line come first and stand nearest to the board: g1 in column 0
    // is at (-3, 6.5), and k3 in column 4, two lines higher, is at (1, 8.5).
    EXPECT_EQ(enemies[0]->GetObject()->Position(), Vec2(-3, 6.5f));
    EXPECT_EQ(enemies[1]->GetObject()->Position(), Vec2(1, 8.5f));
    EXPECT_EQ(enemies[1]->GetEnemyModel().EnemyTypeId, "KOBOLD");
    EXPECT_EQ(Running().Current()->Wave().EnemyInfos()[1].Level, 3);
}

TEST_F(WavesTest, MistakesAreRefusedWhenTheFileLoads) {
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{}, "at least one wave"},
        {{"{Enemies: . . . . . . .}"}, "at least one enemy"},
        {{"{Enemies: . . g1 . .}"}, "rows of 7 cells"},
        {{"{Enemies: . . . z1 . . .}"}, "'z1'"},
        {{"{Enemies: . . . g . . .}"}, "'g'"},
        {{"{Enemies: . . . g99 . . .}"}, "99"},
    };
    for (const auto& [waves, complaint] : cases) {
        UseWaves(waves);
        Restart();
        EXPECT_THAT([] { LoadAsset<Stage::LevelConfigSO>("waves/level_1/config"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("level_1.yaml:1"), testing::HasSubstr(complaint))));
    }
}

TEST_F(WavesTest, TheMarkersShowTheColumnsAndBossesOfTheCurrentWave) {
    UseWaves({"{Enemies: . g1 . g1 . M1 .}", "{Enemies: . . . M1 . g1 .}"});
    OpenBattle();
    EXPECT_THAT(Battle()->GetEnemyColumnList(), ElementsAre(1, 3, 5));

    WinWave();
    EXPECT_THAT(Battle()->GetEnemyColumnList(), IsEmpty());
    EXPECT_THAT(ShownMarkers(), IsEmpty());

    GoToNextWave();
    Step();
    EXPECT_THAT(Battle()->GetEnemyColumnList(), ElementsAre(3, 5));
    EXPECT_THAT(ShownMarkers(), ElementsAre(testing::Pair(3, "BossColumnMarker"), testing::Pair(5, "ColumnMarker")));
}

TEST_F(WavesTest, TheLastEnemiesDropTheCoinsWhichAddUpToTheReward) {
    UseWaves({"{Gold: 100.9, PackCoinAmount: 1, SingleCoinAmount: 2, Enemies: g1 . g1 . g1 . g1}",
              "{Enemies: . . . g1 . . .}"});
    OpenBattle();
    PressStart();
    Play(1);

    // One pack and two singles make three coins, so with four enemies the first to die leaves
    // nothing.
    const auto enemies = Enemies();
    Slay(enemies[0]);
    EXPECT_THAT(ShownCoins(), IsEmpty());
    // Read before the kill, as the coin is expected where the enemy stood.
    const Vec2 place = enemies[3]->GetObject()->Position();
    Slay(enemies[3]);
    EXPECT_THAT(ShownCoins(), ElementsAre("CoinPack"));
    EXPECT_EQ(FindInScene<CoinController>()->GetObject()->Position(), place);
    Slay(enemies[1]);
    Slay(enemies[2]);
    EXPECT_THAT(ShownCoins(), ElementsAre("CoinPack", "Coin", "Coin"));

    PlayUntilIn<WaveClearState>();
    Await([] { return ShownCoins().empty(); });
    Play(1.05f);
    EXPECT_EQ(Sight::Find("WaveClearView/Reward/Text")->Get<Label>()->text, "100");
}

TEST_F(WavesTest, AWonWaveRaisesTheSoftCapByItsOwnGainOrTheLevelsAndMendsTheWall) {
    UseWaves({"{Enemies: . . . g1 . . ., MasteryTime: 8}", "{Enemies: . . . g1 . . ., AdvancedManaGain: 0}",
              "{Enemies: . . . g1 . . .}"},
             "{DefaultSoftCap: 6, ManaGain: 2}");
    OpenBattle();
    EXPECT_EQ(Battle()->GetMana().CurrentMana(), 6);

    Press(Key::K);
    const float damaged = Wall().CurrentHealth();
    PressStart();
    Play(0.5f);
    Slay(Enemies().front());
    EXPECT_GT(Wall().CurrentHealth(), damaged);
    PlayUntilIn<WaveClearState>();
    // The cap of 6 grows by the level's gain of 2 to 8, and the wave's MasteryTime of 8 adds (8 -
    // 2) / 2 = 3, which makes 11.
    EXPECT_EQ(Battle()->GetMana().CurrentMana(), 8 + (8 - 2) / 2);

    GoToNextWave();
    WinWave();
    PlayUntilIn<WaveClearState>();
    // A gain of 0 counts as the wave's own, so the level's 2 isn't used and the cap stays at 8.
    // The earlier bonus of 3 isn't carried over.
    EXPECT_EQ(Battle()->GetMana().CurrentMana(), 8);
}

} // namespace
} // namespace Tarnwick::Brennova
