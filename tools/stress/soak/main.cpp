#include <malloc.h>

#include "engine/animation/Tweens.h"
#include "engine/graphics/Frame.h"
#include "engine/scene/Scheduler.h"
#include "playtest/Holdings.h"
#include "playtest/Sight.h"
#include "stress/Errands.h"
#include "stress/Progress.h"
#include "stress/Tool.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Tarnwick::Brennova::Stress {
namespace {

constexpr char Usage[] = "soak [--battles 200] [--levels 8] [--seed 1]";

/// A round is four battles of one level, each with another ending.
constexpr int BattlesInARound = 4;
/// Tables keep the room that the largest fight so far has needed.
constexpr double SpareKilobytes = 256;
constexpr char Heap[] = "heap_kb";

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// One long run, in which every battle is entered from the menu and left by touches.
class Marathon final : private Driver {
public:
    explicit Marathon(int seed) {
        options.seed = seed;
        Restart();
        _frame.emplace();
        SaveVeteran(static_cast<int>(Holdings::Levels().GetAllLevelInfo().size()));
        OpenScene(App::FirstScene);
        // With every level won, the bot opens the chests, spends what they hold, and comes to rest.
        Bot(*this).Play(1200);
        ReachLevelSelect(*this);
    }

    void PlayRound(int level) {
        EnterLevel(*this, level);
        FightToTheEnd(*this, PlayStyle::Sensible);
        ReachLevelSelect(*this);

        EnterLevel(*this, level);
        Require(!FightToTheEnd(*this, PlayStyle::OnlyStart), "Level {} was won without a fighter", level + 1);
        TapInTurn({"RetryButton"});
        Bot(*this, PlayStyle::Careless).Play(15);
        Quit();

        EnterLevel(*this, level);
        Bot(*this).Play(40);
        Quit();
    }

    /// Taken in the menu at rest.
    Figures Census() {
        Play(10);
        CheckLog(TakeErrors());
        return {{Heap, HeapBytes() / 1024},        {"objects", World::Current().ObjectCount()},
                {"tracked", Tracked::LiveCount()}, {"routines", RunWide<Scheduler>().RunningCount()},
                {"tweens", Tweens::LiveCount()},   {"subscriptions", EventBase::LiveHandlerCount()}};
    }

private:
    void PlayFrame(App& app) override {
        app.Step(FrameLength, [&] {
            if (Time::Frame() % 60 == 0) {
                _frame->Build(0.5f);
                // A device would take them.
                _frame->GetAtlas().TakeUploads();
            }
        });
    }

    void TapInTurn(std::initializer_list<std::string_view> pathEnds) {
        for (const std::string_view pathEnd : pathEnds) {
            const auto isReady = [&] { return Sight::Find(pathEnd) && Sight::IsTappable(Sight::Find(pathEnd)); };
            Require(PlayUntil(isReady, 10), "{} cannot be tapped", pathEnd);
            Play(0.5f);
            Tap(pathEnd);
        }
    }

    void Quit() {
        TapInTurn({"PauseButton", "QuitButton", "OkButton"});
        ReachLevelSelect(*this);
    }

    std::optional<Frame> _frame;
};

void Check(const Flags& flags) {
    const int levels = flags.Number("--levels", 8);
    // The first two passes over the levels load the content, and set the marks.
    const int roundsToSettle = 2 * levels;
    const int rounds = flags.Number("--battles", 200, (roundsToSettle + 1) * BattlesInARound) / BattlesInARound;

    Marathon marathon(flags.Number("--seed", 1));
    Figures marks;
    for (int round = 0; round < rounds; ++round) {
        marathon.PlayRound(round % levels);
        const Figures census = marathon.Census();
        fmt::print("battles={}", (round + 1) * BattlesInARound);
        for (const auto& [name, count] : census) {
            fmt::print(" {}={}", name, count);
        }
        fmt::print("\n");
        for (const auto& [name, count] : census) {
            double& mark = marks[name];
            mark = round < roundsToSettle ? std::max(mark, count) : mark;
            Require(count <= mark + (name == Heap ? SpareKilobytes : 0), "{} grew from {} to {}", name, mark, count);
        }
    }
}

} // namespace
} // namespace Tarnwick::Brennova::Stress

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Stress;
    return RunTool(Usage, count, arguments, Check);
}
