/*
 * Turns the frames that a driver plays into one record for each wave fought. PlayFrame lets the
 * game step first, then either times the fight in progress or looks for a combat it has not
 * watched yet and opens a record for it. The record waits in _fight until the combat's Finished
 * event or the time limit closes it, when EndWave moves it to _waves. _watched still names the
 * combat after that, so a wave given up as stalled is not opened a second time.
 */
#include "campaign/Recorder.h"

#include <iostream>

#include "battle/phases/Phases.h"
#include "campaign/Holdings.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova::Campaign {

namespace {

/// A curse that runs out and a chest that overflows its grid each log a line at this level, and neither is a fault.
bool IsRoutineError(std::string_view line) {
    return line.starts_with("3. Att: ") || line.starts_with("count: ");
}

float WallShare() {
    return Wall().CurrentHealth() / Wall().MaxHealth();
}

int FightersStanding() {
    const auto fighters = FindAllInScene<Character::CharacterBehaviour>();
    return std::ranges::count_if(fighters, [](const auto& fighter) { return !fighter->IsDead(); });
}

void LogStalled() {
    for (const auto& enemy : FindAllInScene<Enemy::EnemyBehaviour>()) {
        const Vec2 place = enemy->GetObject()->Position();
        Log::Error("{} is stalled at ({:.2f}, {:.2f}) with {:.0f} hit points and a speed of {:.2f}",
                   enemy->GetObject()->Name(), place.x, place.y, enemy->HP(), enemy->GetStat().MovementSpeed);
    }
}

void NoteHoldings(WaveRecord& record) {
    std::vector<std::string> team;
    for (const CharacterStatus& fighter : Fighters().GetCharacterStatuses()) {
        record.locked += fighter.IsUnlocked ? 0 : 1;
        record.levelsOwned += fighter.IsUnlocked ? fighter.Level : 0;
        if (fighter.IsSelected) {
            team.push_back(fmt::format("{} {}", fighter.Id, fighter.Level));
            record.teamLevel += static_cast<float>(fighter.Level);
        }
    }
    // Until here teamLevel holds the sum: a team at levels 3, 4 and 5 comes in with 12 and leaves
    // with 4. At least one fighter has to be selected for there to be a mean.
    record.teamLevel /= static_cast<float>(team.size());

    for (const auto& [id, commander] : Commanders().CommanderIdStatusMap()) {
        record.locked += commander->IsUnlocked ? 0 : 1;
        record.levelsOwned += commander->IsUnlocked ? commander->Level : 0;
    }
    const std::string& commander = Commanders().CurrentlyAssignedCommanderId();
    record.commanderLevel = Commanders().GetCommanderStatus(commander).Level;
    // Writes at most one character less than the array holds and cuts off the rest. The array
    // starts zeroed, so its last character remains the terminator that printing team.data() relies
    // on.
    fmt::format_to_n(record.team.data(), record.team.size() - 1, "{}; {} {}", fmt::join(team, ", "), commander,
                     record.commanderLevel);
}

} // namespace

void Recorder::PlayFrame(App& app) {
    Driver::PlayFrame(app);
    ++_framesSinceRecord;
    if (!_battle && Scenes::CurrentName() != "Menu") {
        _battle = FindInScene<Stage::GameManager>();
    }
    if (_fight) {
        // A combat that finishes during Driver::PlayFrame has already emptied _fight, so its last
        // frame is not timed.
        _fight->seconds += Time::Delta();
        if (_fight->seconds >= StalledSeconds) {
            // Has to come before EndWave, which collects the errors logged so far and counts these
            // lines for the stalled wave.
            LogStalled();
            EndWave(false);
        }
    } else if (Running() && Running()->IsIn<Stage::State::CombatState>() && Running()->Current() != _watched) {
        BeginWave();
    }
}

void Recorder::BeginWave() {
    _watched = Running()->Current();
    _watched->Finished.Subscribe(this, [this](Stage::Combat&, bool isWon) { EndWave(isWon); });

    const auto levels = Levels().GetAllLevelInfo();
    // Compares addresses rather than contents, so two waves with equal enemies are still told
    // apart. The wave has to belong to one of the listed levels.
    const auto level = std::ranges::find_if(levels, [&](const auto* each) {
        return std::ranges::any_of(WavesOf(*each), [&](const auto* wave) {
            return &wave->SpawnConfig.EnemyInfos == &_watched->Wave().EnemyInfos();
        });
    });
    WaveRecord& record = _fight.emplace();
    record.level = static_cast<int>(level - levels.begin()) + 1;
    // With a MaxProgress of 5, the first wave is the one fought while 4 combats remain.
    record.wave = (*level)->MaxProgress - Running()->RemainingCombatCount();
    // A first wave raises the level's count; later waves take the number of the attempt they
    // belong to.
    record.attempt = _attempts[record.level] += record.wave == 1 ? 1 : 0;
    record.wallLeft = WallShare();
    record.fighters = FightersStanding();
    NoteHoldings(record);
}

void Recorder::EndWave(bool isWon) {
    _watched->Finished.Unsubscribe(this);
    // Copies the record out and empties _fight in one step, which sends PlayFrame back to looking
    // for the next combat.
    WaveRecord& record = _waves.emplace_back(*std::exchange(_fight, std::nullopt));
    record.isWon = isWon;
    record.winsLevel = isWon && !Running()->HasCombat();
    // 3600 frames make one minute. Frames between waves are in this count, though not in the
    // record's seconds.
    record.minutes = static_cast<float>(std::exchange(_framesSinceRecord, 0)) * FrameLength / 60;
    // Has to come before wallLeft is overwritten, as that still holds the share from the wave's
    // start: 0.9 then and 0.7 now give 0.2 lost.
    record.wallLost = record.wallLeft - WallShare();
    record.wallLeft = WallShare();
    record.fallen = record.fighters - FightersStanding();
    for (const std::string& error : TakeErrors()) {
        if (!IsRoutineError(error)) {
            std::cerr << fmt::format("seed {}, level {}: {}\n", options.seed, record.level, error);
            ++record.errors;
        }
    }
}

} // namespace Tarnwick::Brennova::Campaign
