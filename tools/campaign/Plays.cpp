/*
 * Plays three kinds of run: the campaign from the title screen, one battle with a given lineup,
 * and one level on random boards. Each prepares the game through the recorder, makes a bot and
 * lets PlayUntil drive it until its own condition holds. Nothing is returned, since the outcome
 * lies in the recorder's waves. A stall ends a run quietly, whereas a stuck bot throws.
 */
#include "campaign/Plays.h"

#include "battle/boosts/kinds/ForestTrap.h"
#include "battle/hand/GridManager.h"
#include "battle/phases/Phases.h"
#include "campaign/Holdings.h"
#include "core/startup/FTUECompleteHandler.h"
#include "playtest/bot/Bot.h"

namespace Tarnwick::Brennova::Campaign {

namespace {

using namespace Stage::State;

/// Fails when the bot is stuck on some screen, which is to say that no wave ends for a long time.
void PlayUntil(Recorder& recorder, Bot& bot, const std::function<bool()>& isOver) {
    constexpr float StuckSeconds = 3 * Recorder::StalledSeconds;
    while (!isOver() && !recorder.HasStalled()) {
        // Each round lasts until one more wave is recorded, so the time limit starts anew with
        // every wave and does not bound the whole run.
        const std::size_t fought = recorder.Waves().size();
        if (!bot.PlayUntil([&] { return recorder.Waves().size() > fought || isOver(); }, StuckSeconds)) {
            throw std::runtime_error(fmt::format("seed {}: the bot is stuck in {} after {} waves",
                                                 recorder.options.seed, Scenes::CurrentName(), fought));
        }
    }
}

// Outside a battle there may be no running level, which counts as not being in the phase.
template <class Phase> bool IsIn(const Recorder& recorder) {
    return recorder.Running() && recorder.Running()->IsIn<Phase>();
}

void OpenLevel(Recorder& recorder, int level) {
    Preferences::SetInt(FTUECompletedKey, 1);
    // Levels count from 1 and the list from 0; at() throws for a level that does not exist.
    recorder.OpenScene(Levels().GetInfoDefinition(Levels().GetAllLevelInfo().at(level - 1)->ID)->Scene);
}

/// A few rows of one or two types at one level, most often behind rocks: the boards that hold longest and kill least.
void SetOutOddBoard(RandomSource& dice) {
    constexpr int TopLevel = 10;
    for (const auto& fighter : FindAllInScene<Character::CharacterBehaviour>()) {
        while (!fighter->IsDead()) {
            fighter->TakeDamage(HitAttempt::Create(fighter->HP(), AttackType::Pure), nullptr);
        }
    }

    const auto& roster = Fighters().GetCharacterStatuses();
    const auto anyType = [&] { return roster[dice.Range(0, static_cast<int>(roster.size()))].Id; };
    // Two independent draws, so both may be the same type.
    const std::array types{anyType(), anyType()};
    // The upper end of Range is excluded: this gives 1 or 2, the level is 1 to 10, and rocks come
    // in three of four cases. The order of the draws decides which board a seed gives.
    const int typeCount = dice.Range(1, 3);
    const int level = dice.Range(1, TopLevel + 1);
    const bool hasRocks = dice.Range(0, 4) > 0;

    Grid& board = FindInScene<GridManager>()->MainGrid();
    const int rows = dice.Range(0, board.Column() + 1);
    for (int y = 0; y < board.Column(); ++y) {
        // The last row belongs to the rocks whatever the number of rows. With Column() at 4, 2
        // rows and rocks, fighters stand at y = 0 and 1, y = 2 stays empty and y = 3 is rock.
        const bool isRock = hasRocks && y == board.Column() - 1;
        for (int x = 0; x < board.Row() && (isRock || y < rows); ++x) {
            const auto model = isRock ? Fighters().GetCharacterModel("ROCK WALL", TopLevel)
                                      : Fighters().GetCharacterModel(types[dice.Range(0, typeCount)], level);
            board.FillCell(x, y, Fighters().CreateCharacterObject(*model, board.GetCellCenterPosition(x, y)));
        }
    }
}

// Follows the links to the trap's last level and puts it to work directly, without the bot having
// to choose it.
void LayWorstTrap() {
    const RogueLikeDataSO* trap = &LoadAsset<RogueLikeDataSO>("boosts/forest_trap");
    while (trap->NextLevel) {
        trap = trap->NextLevel;
    }
    trap->Init(LoadAsset<StrategyConsistentData>("blackboards/roguelike"))->Execute();
}

} // namespace

void PlayCampaign(Recorder& recorder, PlayStyle style, int mostAttempts) {
    const int lastLevel = std::ssize(Levels().GetAllLevelInfo());
    recorder.OpenScene(App::FirstScene);
    Bot bot(recorder, style, recorder.options.seed);
    PlayUntil(recorder, bot, [&] {
        if (recorder.Waves().empty()) {
            return false;
        }
        const WaveRecord& last = recorder.Waves().back();
        // A won wave ends the run only if it also wins the last level. A lost one ends it once the
        // attempts are used up: with 10 allowed, a loss on attempt 9 goes on and one on attempt 10
        // stops.
        return last.isWon ? last.winsLevel && last.level == lastLevel : last.attempt >= mostAttempts;
    });
}

void PlayBattle(Recorder& recorder, PlayStyle style, int level, const Lineup& lineup) {
    // Everyone is deselected first, so that the team is exactly the lineup.
    for (CharacterStatus& status : Fighters().GetCharacterStatuses()) {
        status.IsSelected = false;
    }
    for (const std::string& id : lineup.fighters) {
        CharacterStatus& status = Fighters().GetCharacterStatus(id);
        status.IsUnlocked = status.IsSelected = true;
        status.Level = lineup.fighterLevel;
    }
    Commander::Data::CommanderStatus& commander = *Commanders().CommanderIdStatusMap().at(lineup.commander);
    commander.IsUnlocked = true;
    commander.Level = lineup.commanderLevel;
    Commanders().SetSelectedCommander(lineup.commander);

    OpenLevel(recorder, level);
    Bot bot(recorder, style, recorder.options.seed);
    PlayUntil(recorder, bot, [&] { return IsIn<ResultState>(recorder); });
}

void PlayOddBoards(Recorder& recorder, int level) {
    OpenLevel(recorder, level);
    // Both the maximum and the present value are raised, so that a weak board does not soon lose
    // the level. The wall is reached only after OpenLevel, as it exists only during a battle.
    constexpr float Unbreakable = 1e6f;
    *Fields::Of(Wall()).Find("_maxHp")->As<float>() = Unbreakable;
    Wall().SetValue(Unbreakable);

    // Seed 3 on level 7 gives 307, so seeds and levels do not share dice as long as levels stay
    // below 100.
    RandomSource dice(recorder.options.seed * 100 + level);
    Bot bot(recorder, PlayStyle::OnlyStart);
    // Adds the result screen to every wait, and tells whether the battle is still going on.
    const auto playUntil = [&](const std::function<bool()>& holds) {
        PlayUntil(recorder, bot, [&] { return holds() || IsIn<ResultState>(recorder); });
        return !recorder.HasStalled() && !IsIn<ResultState>(recorder);
    };
    while (playUntil([&] { return IsIn<PrepareState>(recorder); })) {
        SetOutOddBoard(dice);
        if (recorder.options.seed % 2 == 0) {
            LayWorstTrap();
        }
        // Without this wait the preparation phase would still hold and the board would be set out
        // again at once. The answer can be ignored, because the loop's own wait notices a finished
        // or stalled battle.
        playUntil([&] { return IsIn<WaveClearState>(recorder); });
    }
}

} // namespace Tarnwick::Brennova::Campaign
