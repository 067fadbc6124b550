/*
 * Plays the campaign's battles, its menu and its scene loads in timed games, and hands back what
 * the frames cost. Each scenario makes its own TimedGame and brings it to the moment of interest;
 * Battle then drops the frames of the preparation by ignoring one result of TakeFrames. The
 * helpers reach the game through its scene and its assets, so they are called while a TimedGame is
 * alive, and those that look up a manager also need a level's scene to be open.
 */
#include <algorithm>

#include "battle/hand/GridManager.h"
#include "battle/phases/Phases.h"
#include "battle/stage/GameManager.h"
#include "bench/Scenarios.h"
#include "engine/content/Content.h"
#include "meta/chests/ChestOpeningView.h"
#include "meta/levels/Milestones.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

using Stage::State::CombatState;
using Stage::State::PrepareState;

/// Long enough for a tab or a drawer to come to rest.
constexpr float SlideSeconds = 1;

Level::Data::LevelRepoSO& Levels() {
    return LoadAsset<Level::Data::LevelRepoSO>("levels/repo");
}

std::vector<Level::Data::LevelInfoSO*> LevelAssets() {
    std::vector<Level::Data::LevelInfoSO*> assets;
    for (const auto* level : Levels().GetAllLevelInfo()) {
        assets.push_back(Levels().GetInfoDefinition(level->ID));
    }
    return assets;
}

// Adds up entry by entry, each at its own level: two enemies of 50 and one of 100 give 200, and a
// wave without enemies gives 0.
float HitPointsOf(const Stage::SpawnConfig& wave) {
    float hitPoints = 0;
    for (const Stage::EnemyInfo& enemy : wave.EnemyInfos) {
        hitPoints += wave.EnemyRepo->GetEnemyModel(enemy.Id, enemy.Level)->Stat().MaxHP;
    }
    return hitPoints;
}

Stage::Level& Running() {
    return *FindInScene<Stage::GameManager>()->CurrentLevel();
}

void SlayEnemies() {
    for (const auto& enemy : FindAllInScene<Enemy::EnemyBehaviour>()) {
        // One hit need not be enough for an enemy with more than 1e6 hit points, so the hits go on
        // until it is dead.
        while (!enemy->IsDead()) {
            enemy->TakeDamage(HitAttempt::Create(1e6f, AttackType::Pure), nullptr);
        }
    }
}

/// The bot picks the boosts on the way, so that they are at work in the wave.
void SkipToWave(TimedGame& game, int number) {
    // For number 3 this fights waves 1 and 2 and returns while wave 3 is being prepared, with its
    // FightButton not yet pressed. The caller can thus still change the board.
    for (int wave = 1;; ++wave) {
        game.LetBotPlayUntil([] { return Running().IsIn<PrepareState>(); }, "the next wave");
        game.Play(SlideSeconds);
        if (wave == number) {
            return;
        }
        game.Tap("FightButton");
        Require(Running().IsIn<CombatState>(), "the fight to start");
        SlayEnemies();
    }
}

/// Every type of fighter takes its turn. They are of the first level, so that the enemies last.
void FillBoard() {
    auto& fighters = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
    const auto models = fighters.GetAllCharacterModel();
    Grid& board = FindInScene<GridManager>()->MainGrid();
    // Row() bounds x and Column() bounds y. If Row() is 5, then i = 7 is the cell (2, 1). Occupied
    // cells keep their fighter but still use up their turn in the list of models.
    for (int i = 0; i < board.Row() * board.Column(); ++i) {
        const Vec2i cell(i % board.Row(), i / board.Row());
        if (board.CheckCellIsEmpty(cell.x, cell.y)) {
            const Vec2 center = board.GetCellCenterPosition(cell.x, cell.y);
            board.FillCell(cell.x, cell.y, fighters.CreateCharacterObject(*models[i % models.size()], center));
        }
    }
}

void ChooseTopSpeed(TimedGame& game) {
    float top = 0;
    // Taps until the speed no longer rises, which goes one tap too far when the button starts
    // over. With speeds of 1, 2 and 3 this ends at 1 with a top of 3, and the second loop taps
    // twice more to return to 3.
    while (Time::Speed() > top) {
        top = Time::Speed();
        game.Tap("SpeedButton");
    }
    while (Time::Speed() < top) {
        game.Tap("SpeedButton");
    }
}

} // namespace

std::vector<Scenarios::WavePlace> Scenarios::FindHeaviestWaves() {
    const TimedGame game(TimedGame::Batches::Skipped);
    std::vector<WavePlace> waves;
    for (const auto* level : LevelAssets()) {
        const Stage::LevelConfigSO& config = *level->Config.Get();
        for (int index = 0; index < config.WaveCount(); ++index) {
            const Stage::SpawnConfig& wave = config.Combats[index]->SpawnConfig;
            waves.push_back({level->Scene, config.AssetId(), index + 1, wave.EnemyInfos.size(), HitPointsOf(wave)});
        }
    }
    // The pair compares the number of enemies first and uses hit points only for a tie: 30 enemies
    // with 500 beat 30 with 400, and also 20 with 9000. The second search looks at hit points
    // alone, so both may give the same wave. There must be at least one wave.
    return {std::ranges::max(waves, {}, [](const WavePlace& wave) { return std::pair(wave.enemies, wave.hitPoints); }),
            std::ranges::max(waves, {}, &WavePlace::hitPoints)};
}

std::vector<FrameCost> Scenarios::Battle(const WavePlace& wave, std::uint64_t seed) {
    TimedGame game(TimedGame::Batches::Built, seed);
    game.OpenScene(wave.scene);
    SkipToWave(game, wave.number);
    FillBoard();
    ChooseTopSpeed(game);
    game.Play(SlideSeconds);

    // Drops the frames of the skipped waves and of the setting up, so that the count starts with
    // the tap on FightButton.
    game.TakeFrames();
    game.Tap("FightButton");
    Require(Running().IsIn<CombatState>(), "the fight to start");
    // Either sign is enough: the combat phase is over, or no enemy is left in the scene.
    game.LetBotPlayUntil([] { return !Running().IsIn<CombatState>() || !FindInScene<Enemy::EnemyBehaviour>(); },
                         "the wave to end");
    return game.TakeFrames();
}

std::vector<FrameCost> Scenarios::Menu() {
    TimedGame game(TimedGame::Batches::Built);
    // The progress is set before the menu opens, so that the chests are there to claim from its
    // first frame.
    for (const auto* level : Levels().GetAllLevelInfo()) {
        Levels().SetLevelProgress(level->ID, level->MaxProgress);
    }
    game.OpenScene("Menu");
    game.Play(SlideSeconds);
    const auto visitTabs = [&] {
        for (const char* tab : {"RosterToggle", "CommanderToggle", "MainToggle"}) {
            game.LetBotPlayUntil([&] { return Sight::IsTappable(Sight::Find(tab)); }, "the tab bar");
            game.Tap(tab);
            game.Play(SlideSeconds);
        }
    };

    visitTabs();
    // Waits for a chest to open before waiting for the last claim, so a menu in which no chest
    // ever opens fails here.
    game.LetBotPlayUntil([] { return static_cast<bool>(FindInScene<Main::UI::ChestOpeningView>()); }, "a chest");
    const auto hasChest = [](const auto* level) { return Main::UI::HasClaimableMilestone(Levels(), *level); };
    game.LetBotPlayUntil([&] { return std::ranges::none_of(Levels().GetAllLevelInfo(), hasChest); }, "the last chest");
    visitTabs();
    return game.TakeFrames();
}

std::vector<FrameCost> Scenarios::Loads() {
    std::vector<std::string> scenes{"Menu"};
    {
        const TimedGame game(TimedGame::Batches::Skipped);
        for (const auto* level : LevelAssets()) {
            scenes.push_back(level->Scene);
        }
    }
    std::vector<FrameCost> loads;
    for (const std::string& scene : scenes) {
        TimedGame game(TimedGame::Batches::Built);
        game.OpenScene(App::FirstScene);
        game.OpenScene(scene);
        Require(Scenes::CurrentName() == scene, scene + " to load");
        // Only the last frame recorded is kept, which leaves out those of the title screen.
        loads.push_back(game.TakeFrames().back());
    }
    return loads;
}

} // namespace Tarnwick::Brennova
