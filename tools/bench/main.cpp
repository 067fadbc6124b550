/*
 * Turns the frames of the scenarios into the benchmark's figures. Without arguments, Serve runs
 * the four measurements and prints name=value lines to the standard output, while Detail writes a
 * fuller account to the standard error. With --heaviest-waves it only lists those waves. Any
 * exception, such as an unmet expectation, reaches main, which logs it and returns a failure.
 */
#include <cstdlib>

#include "bench/Scenarios.h"

namespace Tarnwick::Brennova {
namespace {

using Frames = std::vector<FrameCost>;

// Also the number of seeds per wave: battles use the seeds 1 to 5.
constexpr int Rounds = 5;

void Append(Frames& all, const Frames& more) {
    all.insert(all.end(), more.begin(), more.end());
}

/// For whoever profiles. Where the wall clock is far ahead of the CPU's, the machine was busy with something else.
void Detail(std::string_view name, const Frames& frames) {
    fmt::print(stderr, "{}: {} frames; ms of CPU (wall)", name, frames.size());
    for (const auto& [label, share] : {std::pair{"median", 0.5}, {"p99", 0.99}, {"worst", 1.0}}) {
        fmt::print(stderr, " {} {:.3f} ({:.3f})", label, Percentile(frames, &FrameCost::cpuMs, share),
                   Percentile(frames, &FrameCost::wallMs, share));
    }
    fmt::print(stderr, "\n");
}

std::string MeasureCrowds() {
    Frames few;
    Frames many;
    // The two sizes take turns, so a slow spell of the machine is likely to touch both. With 100
    // timed frames a round, each list ends up with 500.
    for (int round = 1; round <= Rounds; ++round) {
        Append(few, Scenarios::Crowd(50));
        Append(many, Scenarios::Crowd(500));
    }
    Detail("50 enemies", few);
    Detail("500 enemies", many);
    return fmt::format("step_ms_50={:.4f}\nstep_ms_500={:.4f}\n", Percentile(few, &FrameCost::wallMs, 0.5),
                       Percentile(many, &FrameCost::wallMs, 0.5));
}

std::string MeasureBattles() {
    double p99 = 0;
    int drawCalls = 0;
    for (const Scenarios::WavePlace& wave : Scenarios::FindHeaviestWaves()) {
        Frames frames;
        for (int seed = 1; seed <= Rounds; ++seed) {
            Append(frames, Scenarios::Battle(wave, seed));
        }
        Detail(fmt::format("{}, wave {}, {} enemies", wave.scene, wave.number, wave.enemies), frames);
        // The worse wave decides: 4 ms and 6 ms give 6. CPU time is used, so time spent waiting
        // for other processes does not count.
        p99 = std::max(p99, Percentile(frames, &FrameCost::cpuMs, 0.99));
        drawCalls = std::max(drawCalls, MostDrawCalls(frames));
    }
    return fmt::format("battle_p99_ms={:.3f}\nbattle_draw_calls={}\n", p99, drawCalls);
}

std::string MeasureMenu() {
    const Frames frames = Scenarios::Menu();
    Detail("menu", frames);
    return fmt::format("menu_draw_calls={}\n", MostDrawCalls(frames));
}

std::string MeasureLoads() {
    const Frames frames = Scenarios::Loads();
    Detail("loads", frames);
    // A share of 1 picks the largest value, so this is the slowest scene to load.
    return fmt::format("scene_load_ms={:.1f}\n", Percentile(frames, &FrameCost::wallMs, 1));
}

void Serve(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) {
        // All four are measured, in this order, before anything is printed, so a failure leaves
        // the standard output without figures.
        const std::array figures{MeasureCrowds(), MeasureBattles(), MeasureMenu(), MeasureLoads()};
        fmt::print("{}", fmt::join(figures, ""));
    } else if (arguments.size() == 1 && arguments.front() == "--heaviest-waves") {
        for (const Scenarios::WavePlace& wave : Scenarios::FindHeaviestWaves()) {
            fmt::print("{} {} {}\n", wave.scene, wave.config, wave.number);
        }
    } else {
        throw std::invalid_argument("Usage: bench [--heaviest-waves]");
    }
}

} // namespace
} // namespace Tarnwick::Brennova

int main(int count, char** arguments) {
    try {
        Tarnwick::Brennova::Serve({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::Log::Write(Engine::LogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
}
