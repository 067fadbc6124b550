#include <cstdlib>

#include "bench/Scenarios.h"

namespace Tarnwick::Brennova {
namespace {

using Frames = std::vector<FrameCost>;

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

void Measure(const Scenarios::WavePlace& wave) {
    Frames few;
    Frames many;
    Frames battle;
    for (int round = 1; round <= Rounds; ++round) {
        Append(few, Scenarios::Crowd(50));
        Append(many, Scenarios::Crowd(500));
        Append(battle, Scenarios::Battle(wave, round));
    }
    const Frames menu = Scenarios::Menu();
    const Frames loads = Scenarios::Loads();

    Detail("50 enemies", few);
    Detail("500 enemies", many);
    Detail(fmt::format("{}, wave {}", wave.scene, wave.number), battle);
    Detail("menu", menu);
    Detail("loads", loads);

    fmt::print("step_ms_50={:.4f}\n", Percentile(few, &FrameCost::wallMs, 0.5));
    fmt::print("step_ms_500={:.4f}\n", Percentile(many, &FrameCost::wallMs, 0.5));
    fmt::print("battle_p99_ms={:.3f}\n", Percentile(battle, &FrameCost::cpuMs, 0.99));
    fmt::print("battle_draw_calls={}\n", MostDrawCalls(battle));
    fmt::print("menu_draw_calls={}\n", MostDrawCalls(menu));
    fmt::print("scene_load_ms={:.1f}\n", Percentile(loads, &FrameCost::wallMs, 1));
}

} // namespace
} // namespace Tarnwick::Brennova

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova;
    try {
        const bool onlyNamesWave = count == 2 && std::string_view(arguments[1]) == "--heaviest-wave";
        if (count > 1 && !onlyNamesWave) {
            throw std::invalid_argument("Usage: bench [--heaviest-wave]");
        }
        const Scenarios::WavePlace wave = Scenarios::FindHeaviestWave();
        if (onlyNamesWave) {
            fmt::print("{} {} {}\n", wave.scene, wave.config, wave.number);
        } else {
            Measure(wave);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::Log::Write(Engine::LogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
}
