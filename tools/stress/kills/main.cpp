#include <thread>

#include <nlohmann/json.hpp>

#include "stress/Child.h"
#include "stress/Errands.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"
#include "stress/Tool.h"
#include "stress/kills/SaveWatch.h"

namespace Tarnwick::Brennova::Stress {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr char Usage[] = "kills [--kills 50] [--per-player 10] [--seed 1]";

int CountStrayFiles(const fs::path& folder) {
    const auto isStray = [](const fs::path& file) {
        return file.extension() != ".json" && file.extension() != ".jsonl" && file.extension() != ".old" &&
               file.extension() != ".backup";
    };
    return static_cast<int>(std::count_if(fs::directory_iterator(folder), {}, isStray));
}

/// One player's saves, on which the real playtest program is started and killed again and again.
class Victim final : private Driver {
public:
    Victim(RandomSource& dice, bool isVeteran) : _dice(dice) {
        Restart();
        _openingLedger = Ledger();
        fs::create_directories(_saves);
        if (isVeteran) {
            // Unopened chests make for many purchases and claims, each of which changes several files.
            SaveVeteran(_dice.Range(2, 8));
            fs::copy(options.dataFolder, _saves);
        }
    }

    /// True when the kill came in the middle of a save.
    bool StartAndKill() {
        const std::string seed = std::to_string(_dice.Range(0, 1'000'000));
        Child game("playtest", {"--data", _saves, "--seed", seed}, Child::Log::Dropped);
        if (Chance(_dice, 0.85f)) {
            PlayAWhile(game);
        }
        const SaveWatch watch(_saves);
        game.Say("auto 1000000");
        if (Chance(_dice, 0.7f)) {
            watch.Await(_dice.Range(1, 13), milliseconds(2000));
        } else {
            std::this_thread::sleep_for(milliseconds(_dice.Range(0, 1000)));
        }
        Require(game.Kill(), "The game ended by itself");

        Inspect();
        OpenScene(App::FirstScene);
        FinishTutorialsAndWin(*this);
        CheckLog(TakeErrors());
        return CountStrayFiles(_saves) > 0;
    }

private:
    /// What has been saved by the end of it must outlast the kill.
    void PlayAWhile(Child& game) {
        game.Say(fmt::format("auto {}", AnyMagnitude(_dice, 0.5f, 200)));
        const std::optional<std::string> answer = game.ReadLine();
        Require(answer.has_value(), "The game did not go on");
        CheckLog(nlohmann::json::parse(*answer).at("errors"));
        Require(CountStrayFiles(_saves) == 0, "Stray files have outlasted a start of the game");
        Inspect();
    }

    /// Loads a copy, so that whatever a kill has left is still there for the real program to deal with.
    void Inspect() {
        EndRun();
        fs::remove_all(options.dataFolder);
        fs::copy(_saves, options.dataFolder);
        Restart();
        Figures achieved = Achievements();
        CheckLog(TakeErrors());
        CheckNothingLost(_achieved, achieved);
        CheckAccounts(_openingLedger);
        _achieved = std::move(achieved);
    }

    RandomSource& _dice;
    fs::path _saves = ScratchFolder() / "victim";
    Figures _openingLedger;
    Figures _achieved;
};

void Check(const Flags& flags) {
    const int kills = flags.Number("--kills", 50);
    const int perPlayer = flags.Number("--per-player", 10);
    RandomSource dice(flags.Number("--seed", 1));

    std::optional<Victim> victim;
    int duringSaves = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % perPlayer == 0) {
            victim.reset();
            victim.emplace(dice, kill / perPlayer % 2 == 1);
        }
        fmt::print("kill {}\n", kill + 1);
        duringSaves += victim->StartAndKill() ? 1 : 0;
    }
    fmt::print("{} kills, {} of them with a save half done: nothing lost\n", kills, duringSaves);
}

} // namespace
} // namespace Tarnwick::Brennova::Stress

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Stress;
    return RunTool(Usage, count, arguments, Check);
}
