/*
 * Boils the records of many seeds down to Markdown tables. Each figure is gathered in a Sample,
 * one value for each seed or wave, and is reduced to a mean, sum or extreme when a row is printed.
 * FiguresByLevel groups whole levels for PrintLevels and PrintLineup, while PrintWaves groups
 * single waves and PrintSummary takes everything together. Playthroughs are expected in the order
 * of their seeds, since a seed's number is worked out from its place, and the tables by level and
 * the summary need each to hold at least one record.
 */
#include "campaign/Tables.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

namespace Tarnwick::Brennova::Campaign {

namespace {

/// Figures of one kind, gathered over the seeds.
class Sample {
public:
    void Add(double value) { _values.push_back(value); }
    std::size_t Count() const { return _values.size(); }
    double Sum() const { return std::accumulate(_values.begin(), _values.end(), 0.0); }
    // An empty sample gives 0 here, as in Least and Most, so a figure that no seed supplied prints
    // as 0 instead of dividing by zero.
    double Mean() const { return _values.empty() ? 0 : Sum() / static_cast<double>(Count()); }
    // For shares and for yes or no figures, which are added as 1 or 0: three yeses out of four
    // give 75. For the same reason Sum counts the yeses.
    double Percent() const { return 100 * Mean(); }
    double Least() const { return _values.empty() ? 0 : std::ranges::min(_values); }
    double Most() const { return _values.empty() ? 0 : std::ranges::max(_values); }

private:
    std::vector<double> _values;
};

struct WaveFigures {
    Sample won, seconds, isBrisk, fighters, fallen, wallLost, hurtsWall;

    void Add(const WaveRecord& wave) {
        won.Add(wave.isWon);
        seconds.Add(wave.seconds);
        // Both ends count, so a wave of exactly 15 or 40 seconds is brisk.
        isBrisk.Add(wave.seconds >= 15 && wave.seconds <= 40);
        fighters.Add(wave.fighters);
        fallen.Add(wave.fallen);
        wallLost.Add(wave.wallLost);
        hurtsWall.Add(wave.wallLost > 0);
    }
};

struct LevelFigures {
    Sample won, wonAtOnce, attempts, wavesWon, wallLeft, minutes, firstTeam, lastTeam, commander, gained;
    WaveFigures waves;

    // Takes one seed's play of one level. A seed that never fought there adds nothing, so
    // won.Count() is the number of seeds that reached the level, not of all seeds.
    void Add(const Playthrough& played, int level) {
        const std::vector<Attempt> tries = AttemptsAt(played, level);
        if (tries.empty()) {
            return;
        }
        // The last record of the last attempt tells how the level ended for this seed; the first
        // attempt alone decides wonAtOnce and wavesWon.
        const WaveRecord& last = tries.back().back();
        won.Add(last.winsLevel);
        wonAtOnce.Add(tries.front().back().winsLevel);
        attempts.Add(static_cast<double>(tries.size()));
        wavesWon.Add(static_cast<double>(std::ranges::count(tries.front(), true, &WaveRecord::isWon)));
        firstTeam.Add(tries.front().front().teamLevel);
        lastTeam.Add(last.teamLevel);
        commander.Add(last.commanderLevel);
        // Seeds that lost are left out, so the mean is of the wall that winners kept.
        if (last.winsLevel) {
            wallLeft.Add(last.wallLeft);
        }
        // Measured from the first wave here to the first wave of the next level, so it includes
        // what was gained in between. With 12 levels owned at the first and 15 at the second, 3
        // were gained. A seed that went no further has no such figure.
        if (const auto next = AttemptsAt(played, level + 1); !next.empty()) {
            gained.Add(next.front().front().levelsOwned - tries.front().front().levelsOwned);
        }
        double spent = 0;
        for (const Attempt& attempt : tries) {
            for (const WaveRecord& wave : attempt) {
                spent += wave.minutes;
                waves.Add(wave);
            }
        }
        minutes.Add(spent);
    }
};

// Each seed adds to the levels from its first record's to its last record's. The map keeps them in
// ascending order, which is the order of the printed rows.
std::map<int, LevelFigures> FiguresByLevel(Seeds seeds) {
    std::map<int, LevelFigures> levels;
    for (const Playthrough& played : seeds) {
        for (int level = played.front().level; level <= played.back().level; ++level) {
            levels[level].Add(played, level);
        }
    }
    return levels;
}

void PrintHeader(std::initializer_list<std::string_view> columns) {
    fmt::print("\n| {} |\n|", fmt::join(columns, " | "));
    for (const std::string_view column : columns) {
        // Fills with dashes up to a closing colon, which aligns the column to the right in
        // Markdown. The two extra characters stand for the spaces around a heading: a heading of 7
        // gets 8 dashes and the colon. Headings are padded with spaces to match the width of the
        // rows.
        fmt::print("{:->{}}|", ':', column.size() + 2);
    }
    fmt::print("\n");
}

} // namespace

void PrintLevels(Seeds seeds) {
    PrintHeader({"level", "    won", "at once", "attempts (most)", "waves at first", "wall left", "minutes",
                 "team first/last", "commander", "gained", "wave s (most)", "board (most)", "fallen"});
    for (const auto& [level, of] : FiguresByLevel(seeds)) {
        fmt::print("| {:5} | {:3}/{:3} | {:7} | {:10.2f} ({:2}) | {:14.1f} | {:8.0f}% | {:7.1f} | {:8.1f} / {:4.1f} "
                   "| {:9.1f} | {:>6} | {:7.0f} ({:3.0f}) | {:7.0f} ({:2}) | {:6.1f} |\n",
                   level, of.won.Sum(), of.won.Count(), of.wonAtOnce.Sum(), of.attempts.Mean(), of.attempts.Most(),
                   of.wavesWon.Mean(), of.wallLeft.Percent(), of.minutes.Mean(), of.firstTeam.Mean(),
                   of.lastTeam.Mean(), of.commander.Mean(),
                   of.gained.Count() > 0 ? fmt::format("{}+", of.gained.Least()) : "", of.waves.seconds.Mean(),
                   of.waves.seconds.Most(), of.waves.fighters.Mean(), of.waves.fighters.Most(), of.waves.fallen.Mean());
    }
}

void PrintWaves(Seeds seeds) {
    // Pairs sort by level and then by wave, so rows come out in the order of play.
    std::map<std::pair<int, int>, WaveFigures> waves;
    for (const Playthrough& played : seeds) {
        for (const WaveRecord& wave : played) {
            if (wave.attempt == 1) {
                waves[{wave.level, wave.wave}].Add(wave);
            }
        }
    }
    PrintHeader({"wave", "    won", "seconds (most)", "board", "fallen", "wall lost"});
    for (const auto& [place, of] : waves) {
        fmt::print("| {}-{:<2} | {:3}/{:3} | {:8.0f} ({:3.0f}) | {:5.0f} | {:6.1f} | {:8.0f}% |\n", place.first,
                   place.second, of.won.Sum(), of.won.Count(), of.seconds.Mean(), of.seconds.Most(), of.fighters.Mean(),
                   of.fallen.Mean(), of.wallLost.Percent());
    }
}

void PrintAttempts(Seeds seeds, int firstSeed) {
    fmt::print("\n");
    for (int seed = firstSeed; const Playthrough& played : seeds) {
        for (const WaveRecord& wave : played) {
            // Passes over waves that were won with more to come, which leaves one line for each
            // attempt that ended in a win or a loss.
            if (wave.winsLevel || !wave.isWon) {
                fmt::print("seed {}, level {}, attempt {}: {} wave {} with {}\n", seed, wave.level, wave.attempt,
                           wave.isWon ? "won" : "lost", wave.wave, wave.team.data());
            }
        }
        ++seed;
    }
}

void PrintSummary(Seeds seeds, int firstSeed) {
    WaveFigures all;
    Sample finished, retried, ownsAll, minutes, errors;
    std::string longest;
    for (int seed = firstSeed; const Playthrough& played : seeds) {
        Sample spent;
        for (const WaveRecord& wave : played) {
            // Has to come before all.Add, since Most must still speak of the earlier waves only;
            // afterwards no wave could exceed it. Of equally long waves the first is named.
            if (wave.seconds > all.seconds.Most()) {
                longest = fmt::format("{:.0f} s, wave {}-{} of seed {}", wave.seconds, wave.level, wave.wave, seed);
            }
            all.Add(wave);
            spent.Add(wave.minutes);
            errors.Add(wave.errors);
        }
        // The last record stands for the seed's final state, both for the win here and for who is
        // still locked below.
        finished.Add(played.back().winsLevel);
        retried.Add(std::ranges::any_of(played, [](const WaveRecord& wave) { return wave.attempt > 1; }));
        ownsAll.Add(played.back().locked == 0);
        minutes.Add(spent.Sum());
        ++seed;
    }
    fmt::print(
        "\nOf {} seeds, {} ended with a win, {} tried a level again, and {} unlocked everybody. They took {:.0f} "
        "minutes on average.\n",
        seeds.size(), finished.Sum(), retried.Sum(), ownsAll.Sum(), minutes.Mean());
    fmt::print("Of {} waves, {:.0f}% lasted 15 to 40 s and {:.0f}% hurt the wall. The longest: {}.\n", all.won.Count(),
               all.isBrisk.Percent(), all.hurtsWall.Percent(), longest);
    fmt::print("Errors logged: {}.\n", errors.Sum());
}

void PrintLineupHeader() {
    PrintHeader({"                                       lineup", "    won", "waves", "wall left", "wave s", "fallen"});
}

void PrintLineup(const std::string& name, Seeds seeds) {
    // Takes a copy, because the map is a temporary that is gone after this statement. All seeds
    // are expected to have played the same single level, so the first entry is the only one.
    const LevelFigures of = FiguresByLevel(seeds).begin()->second;
    fmt::print("| {:>45} | {:3}/{:3} | {:5.1f} | {:8.0f}% | {:6.0f} | {:6.1f} |\n", name, of.won.Sum(), of.won.Count(),
               of.wavesWon.Mean(), of.wallLeft.Percent(), of.waves.seconds.Mean(), of.waves.fallen.Mean());
    // Shows each row as soon as its lineup is done, even when the output goes to a file or a pipe
    // and would otherwise be held back.
    std::fflush(stdout);
}

} // namespace Tarnwick::Brennova::Campaign
