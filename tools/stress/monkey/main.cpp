/*
 * Plays one session per seed and tallies where the monkey was each time it was about to act:
 * scene, views, battle phase and tutorial steps. Check owns the tally and lends it to each
 * CountingSession in turn, so the counts run over all seeds. A fault in one seed is caught,
 * printed and counted; the remaining seeds still play, and the tool fails at the end, once the
 * tallies are out.
 */
#include <set>

#include "battle/stage/GameManager.h"
#include "playtest/Sight.h"
#include "stress/Session.h"
#include "stress/Tool.h"
#include "tutorial/battle/FTUEManager.h"
#include "tutorial/steps/StepRunner.h"

namespace Tarnwick::Brennova::Stress {
namespace {

constexpr char Usage[] = "monkey [--seeds 20] [--first-seed 1] [--minutes 20] [--shots DIR]";

/// How often the monkey acted in each place, by the kind of place.
using Visits = std::map<std::string, std::map<std::string, int>>;

class CountingSession final : public Session {
public:
    CountingSession(int seed, Visits& visits) : Session(seed), _visits(visits) {}

private:
    void BeforeMonkeyActs() override {
        ++_visits["scenes"][Scenes::CurrentName()];
        // A set, so that a view with several instances in the scene counts once per act; the tally
        // thus tells in how many acts each view was there.
        std::set<std::string_view> views;
        for (const Ref<Component>& component : FindAllInScene<Component>()) {
            if (const std::string_view name = ClassName(typeid(*component.Get())); name.ends_with("View")) {
                views.insert(name);
            }
        }
        for (const std::string_view view : views) {
            ++_visits["views"][std::string(view)];
        }
        if (const auto battle = FindInScene<Stage::GameManager>()) {
            ++_visits["phases"][std::string(ClassName(typeid(battle->CurrentLevel()->CurrentPhase())))];
        }
        if (const auto tutorial = FindInScene<FTUEManager>()) {
            // The map sorts its keys as text, so the padding keeps step 02 ahead of step 10.
            ++_visits["steps of the battle tutorial"][fmt::format("{:02}", tutorial->CurrentStep())];
        }
        for (const Ref<StepRunner>& tutorial : FindAllInScene<StepRunner>()) {
            if (tutorial->ShownStep()) {
                const auto kind = fmt::format("steps of {}", ClassName(typeid(*tutorial.Get())));
                ++_visits[kind][fmt::format("{:02}", tutorial->CurrentIndex)];
            }
        }
    }

    Visits& _visits;
};

void Print(const Visits& visits) {
    for (const auto& [kind, places] : visits) {
        fmt::print("acts in {} {}:", places.size(), kind);
        for (const auto& [place, count] : places) {
            fmt::print(" {}={}", place, count);
        }
        fmt::print("\n");
    }
}

void Check(const Flags& flags) {
    const int firstSeed = flags.Number("--first-seed", 1);
    const int seeds = flags.Number("--seeds", 20);
    const float longest = 60.0f * static_cast<float>(flags.Number("--minutes", 20));

    Visits visits;
    double romped = 0;
    int restarts = 0;
    int failures = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        fmt::print("seed {}\n", seed);
        CountingSession session(seed, visits);
        // The bot has to take over in the middle of the tutorials too, so many sessions are short.
        RandomSource dice(seed * 31ULL);
        // The default of 20 minutes makes longest 1200, so the bounds are 30 and 1200 seconds. The
        // dice depend on the seed alone, so a seed gets the same length whichever seed the run
        // starts from.
        const float seconds = AnyMagnitude(dice, longest / 40, longest);
        session.paintsEvery = seed % 3 == 0 ? 15 : 0;
        try {
            session.Begin();
            const double start = session.Seconds();
            session.Romp(seconds);
            // Only the romp counts as mixed play, and one that throws adds nothing to the total.
            romped += session.Seconds() - start;
            session.ProvePlayable();
        } catch (const std::exception& fault) {
            // The session is declared outside the try, so it is still there to give its story and
            // its picture.
            ++failures;
            fmt::print("  {}\nFAULT with seed {}: {}\n", fmt::join(session.Story(), "\n  "), seed, fault.what());
            if (const auto folder = flags.Text("--shots")) {
                session.Shot(fmt::format("{}/{}.png", *folder, seed));
            }
        }
        restarts += session.Restarts();
    }
    Print(visits);
    fmt::print("{} seeds, {:.2f} hours of mixed play, {} restarts\n", seeds, romped / 3600, restarts);
    Require(failures == 0, "{} of the seeds found a fault", failures);
}

} // namespace
} // namespace Tarnwick::Brennova::Stress

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Stress;
    return RunTool(Usage, count, arguments, Check);
}
