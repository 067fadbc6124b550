/*
 * Plays the game once for each seed and prints tables of how it went. main turns the arguments
 * into Options and gives them to a Report, whose Print plays all seeds through PlaySeeds before it
 * prints any table. In the mode Swaps it builds a list of lineups first and plays the same seeds
 * again for each of them. Either way a job makes its own Recorder, Begin readies it, and only the
 * wave records come back.
 */
#include <cstdlib>
#include <iostream>

#include "campaign/Holdings.h"
#include "campaign/Jobs.h"
#include "campaign/Options.h"
#include "campaign/Tables.h"

namespace Tarnwick::Brennova::Campaign {
namespace {

/// Plays what the options ask for, and prints its tables.
class Report {
public:
    explicit Report(Options options) : _options(std::move(options)) {}

    void Print() const {
        if (_options.mode == Options::Mode::Swaps) {
            return PrintSwaps();
        }
        const std::vector<Playthrough> seeds = PlaySeeds([this](Recorder& recorder) { Play(recorder); });
        if (_options.printsAttempts) {
            PrintAttempts(seeds, _options.firstSeed);
        }
        if (_options.printsWaves) {
            PrintWaves(seeds);
        }
        PrintLevels(seeds);
        PrintSummary(seeds, _options.firstSeed);
    }

private:
    // The order matters: Restart hands the options to the run, so the seed, the content and the
    // copied saves must all be in place before it.
    void Begin(Recorder& recorder, int seed) const {
        recorder.options.seed = seed;
        recorder.options.contentFolder = _options.content.value_or(recorder.options.contentFolder);
        if (_options.saves) {
            std::filesystem::copy(*_options.saves, recorder.options.dataFolder);
        }
        recorder.Restart();
    }

    std::vector<Playthrough> PlaySeeds(const std::function<void(Recorder&)>& play) const {
        // Seeds are numbered on from firstSeed, as the tables assume: with a firstSeed of 5, job 2
        // plays seed 7. The records are returned as a copy, since the Recorder ends with the job.
        return PlayInProcesses(_options.seeds, _options.jobs, [&](int job) {
            Recorder recorder;
            Begin(recorder, _options.firstSeed + job);
            play(recorder);
            return recorder.Waves();
        });
    }

    void Play(Recorder& recorder) const {
        if (_options.mode == Options::Mode::Campaign) {
            return PlayCampaign(recorder, _options.style, _options.mostAttempts);
        }
        // A given level is both the first and the last, so it is played alone; without one, all
        // levels are played in turn. A stall ends the seed's play early.
        const int last = _options.level.value_or(std::ssize(Levels().GetAllLevelInfo()));
        for (int level = _options.level.value_or(1); level <= last && !recorder.HasStalled(); ++level) {
            if (_options.mode == Options::Mode::Stalls) {
                PlayOddBoards(recorder, level);
            } else {
                PlayBattle(recorder, _options.style, level, LineupFor(level));
            }
        }
    }

    /// Needs a run.
    Lineup LineupFor(int level) const {
        // Whatever the options leave open follows the level: fighters get the level itself and the
        // commander half of it plus one, so level 5 gives 5 and 3. Without a given team, the
        // fighters selected in the run's save go.
        Lineup lineup{_options.team, _options.teamLevel.value_or(level),
                      _options.commander.value_or(Commanders().CurrentlyAssignedCommanderId()),
                      _options.commanderLevel.value_or(level / 2 + 1)};
        for (const CharacterStatus& status : Fighters().GetCharacterStatuses()) {
            if (_options.team.empty() && status.IsSelected) {
                lineup.fighters.push_back(status.Id);
            }
        }
        return lineup;
    }

    /// The team, then the team with each other fighter for the member nearest in range, then with each other commander.
    std::vector<std::pair<std::string, Lineup>> Swaps() const {
        // This run only serves to look up fighters and commanders, and ends with the function. The
        // lineups hold plain strings and numbers, so they outlast it. A level has to be given.
        Recorder recorder;
        Begin(recorder, _options.firstSeed);
        const Lineup team = LineupFor(*_options.level);
        const auto rangeOf = [](const std::string& id) {
            return Fighters().GetCharacterModel(id, 1)->Stat().TargetingRange;
        };

        std::vector<std::pair<std::string, Lineup>> swaps{{"unchanged", team}};
        for (const CharacterStatus& other : Fighters().GetCharacterStatuses()) {
            if (std::ranges::count(team.fighters, other.Id) == 0) {
                Lineup lineup = team;
                // The member whose range differs least makes room, and the first of them on a tie.
                // Against a newcomer with range 7, members with 3 and 8 differ by 4 and 1, so the
                // one with 8 leaves.
                std::string& leaving = *std::ranges::min_element(
                    lineup.fighters, {}, [&](const auto& id) { return std::abs(rangeOf(id) - rangeOf(other.Id)); });
                // Has to be put together before the next line, because leaving refers to the entry
                // that is overwritten there.
                const std::string name = fmt::format("{} for {}", other.Id, leaving);
                leaving = other.Id;
                swaps.emplace_back(name, lineup);
            }
        }
        for (const auto* other : Commanders().GetAllCommanderDefinitions()) {
            if (other->Id() != team.commander) {
                swaps.emplace_back(fmt::format("{} for {}", other->Id(), team.commander), team).second.commander =
                    other->Id();
            }
        }
        return swaps;
    }

    void PrintSwaps() const {
        const auto swaps = Swaps();
        PrintLineupHeader();
        for (const auto& swap : swaps) {
            // Each lineup meets the same seeds and the same level, so the rows can be compared
            // with one another.
            PrintLineup(swap.first, PlaySeeds([&](Recorder& recorder) {
                            PlayBattle(recorder, _options.style, *_options.level, swap.second);
                        }));
        }
    }

    Options _options;
};

} // namespace
} // namespace Tarnwick::Brennova::Campaign

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Campaign;
    try {
        // The first argument is the program's own name and is dropped. An exception from the
        // options or from the play ends up below as a message and a failing exit code.
        Report(Options(std::span(arguments, count).subspan(1))).Print();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
