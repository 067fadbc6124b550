/*
 * Runs the game and notes for each frame the wall time, the CPU time and the draw calls. The
 * constructor restarts the game with the seed and marks the tutorials as done. Every call of
 * PlayFrame then adds an entry to the list that TakeFrames empties, and Percentile and
 * MostDrawCalls reduce such a list to one figure.
 */
#include "bench/TimedGame.h"

#include <algorithm>
#include <ctime>

#include "engine/platform/Preferences.h"
#include "playtest/bot/Bot.h"

namespace Tarnwick::Brennova {

namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double Percentile(const std::vector<FrameCost>& frames, double FrameCost::*cost, double share) {
    Require(!frames.empty(), "some frames");
    std::vector<FrameCost> sorted = frames;
    std::ranges::sort(sorted, {}, cost);
    // Takes the nearest rank, without interpolation: of 10 frames, a share of 0.5 gives index 4
    // and 0.99 gives index 9. The share must be above 0 and at most 1.
    return sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1].*cost;
}

int MostDrawCalls(const std::vector<FrameCost>& frames) {
    Require(!frames.empty(), "some frames");
    return std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls;
}

void Require(bool holds, std::string_view what) {
    if (!holds) {
        throw std::runtime_error(fmt::format("The benchmark expected {}", what));
    }
}

TimedGame::TimedGame(Batches batches, std::uint64_t seed) {
    options.seed = seed;
    Restart();
    for (const char* tutorial : {"IsFTUECompleted", "IsMetaFTUE1Finished", "IsMetaFTUE2Finished"}) {
        Preferences::SetInt(tutorial, 1);
    }
    if (batches == Batches::Built) {
        _picture.emplace();
    }
}

TimedGame::~TimedGame() {
    EndRun();
}

void TimedGame::LetBotPlayUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr float MostSeconds = 600;
    Require(Bot(*this).PlayUntil(condition, MostSeconds), what);
}

void TimedGame::PlayFrame(App& app) {
    const double wallStart = Milliseconds(CLOCK_MONOTONIC);
    const double cpuStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    // The picture is built within the step, before the clocks are read again, so batching counts
    // towards the frame.
    app.Step(FrameLength, [this] {
        if (_picture) {
            _picture->Build();
            _picture->GetAtlas().TakeUploads();
        }
    });
    _frames.push_back({Milliseconds(CLOCK_MONOTONIC) - wallStart, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart,
                       _picture ? _picture->DrawCalls() : 0});
}

} // namespace Tarnwick::Brennova
