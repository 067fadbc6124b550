#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Frame.h"
#include "playtest/Driver.h"

namespace Tarnwick::Brennova {

/// What one frame took.
struct FrameCost {
    double wallMs;
    /// Of the main thread alone.
    double cpuMs;
    int drawCalls;
};

/// The cost that this share of the frames do not exceed. Throws when there are no frames.
double Percentile(const std::vector<FrameCost>& frames, double FrameCost::*cost, double share);
int MostDrawCalls(const std::vector<FrameCost>& frames);

/// A freshly started game of a player who has finished the tutorials, which notes what each frame costs.
class TimedGame final : public Driver {
public:
    enum class Batches { Skipped, Built };

    explicit TimedGame(Batches batches, std::uint64_t seed = 1);
    ~TimedGame() override;

    /// The frames played since the last call.
    std::vector<FrameCost> TakeFrames() { return std::exchange(_frames, {}); }
    /// Lets the bot play until the condition holds; throws when it never does.
    void LetBotPlayUntil(const std::function<bool()>& condition, std::string_view what);

private:
    void PlayFrame(App& app) override;

    std::optional<Frame> _picture;
    std::vector<FrameCost> _frames;
};

/// A figure is worthless unless the game did what it was set up to do.
void Require(bool holds, std::string_view what);

} // namespace Tarnwick::Brennova
