/*
 * Tests how the game copes with damaged saves. Check has a bot play to make three sets of sound
 * saves, then draws numbered mutants and gives each a Trial. A Trial puts the mutation into two
 * copies of the saves: the real program plays on in one, and a separate process then loads the
 * other to see what the mutation cost, and the played one to see that nothing was lost since.
 * Failures travel as text, and one that begins with "skip: " marks a mutant that could not be
 * tried here. The tool fails at the end if any mutant did.
 */
#include <fstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stress/Child.h"
#include "stress/Errands.h"
#include "stress/Progress.h"
#include "stress/Tool.h"
#include "stress/fuzz/Holding.h"

namespace Tarnwick::Brennova::Stress {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr char Usage[] = "fuzz [--mutants 200] [--seed 1] [--first 0] [--file NAME] [--timeout 60] [--play 300]";

/// What the game logs once for a file that cannot be read at all: a save file, or the preferences.
bool IsUnreadableFileError(const std::string& line) {
    return line.starts_with("[INFO] Error Occured when Load") || line.find("was damaged") != std::string::npos;
}

/// What the game logs at each save that cannot be written, while it keeps the data in memory.
bool IsFailedSaveError(const std::string& line) {
    return line.starts_with("[INFO] Error Occured when Save");
}

/// Throws at an error that the game should not log for this mutant.
void CheckErrors(std::vector<std::string> errors, const Mutation& mutation) {
    // In an unwritable folder saves are bound to fail, so any number of these errors is dropped.
    // For other mutants they stay in the list.
    if (mutation.disk == Mutation::Disk::Unwritable) {
        std::erase_if(errors, IsFailedSaveError);
    }
    // The partition returns its second group, so this range holds the errors that are not about an
    // unreadable file. The count is of those in front of it, which are.
    const auto unreadable = std::ranges::partition(errors, IsUnreadableFileError);
    const auto count = std::distance(errors.begin(), unreadable.begin());
    // Two such errors fail any mutant, and a single one passes only where the mutation made the
    // file unreadable.
    if (count > 1 || (count == 1 && !mutation.IsUnreadable())) {
        throw std::runtime_error("logs an error: " + errors.front());
    }
    CheckLog({unreadable.begin(), unreadable.end()});
}

/// Keeps the folder from being written while it lasts: by its mode, or where that does not bind (as for root), by
/// making it immutable.
class Unwritable {
public:
    explicit Unwritable(const fs::path& folder) : _folder(folder) {
        // Read and execute remain, so that the game can still list the folder and open its files.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (!IsWritable()) {
            return;
        }
        // The mode is restored first, since it cannot be changed once the folder is immutable.
        fs::permissions(folder, fs::perms::owner_all);
        _isImmutable = SetImmutable(true);
        Require(_isImmutable && !IsWritable(), "skip: {} cannot be made unwritable here", folder.string());
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() {
        // The flag must go before the mode, because an immutable folder refuses a change of mode.
        if (_isImmutable) {
            SetImmutable(false);
        }
        fs::permissions(_folder, fs::perms::owner_all);
    }

private:
    bool IsWritable() const {
        const fs::path test = _folder / "write.test";
        // Creates a file instead of reading the mode, which does not bind root. The file is
        // removed at once, so the game does not find it.
        const int file = open(test.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) {
            return false;
        }
        close(file);
        unlink(test.c_str());
        return true;
    }

    bool SetImmutable(bool isImmutable) const {
        const int folder = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        // Reads the flags and changes one bit, so that the others are kept. Each step runs only if
        // the one before it succeeded. Setting the flag takes a privilege and a file system that
        // supports it, and without them the result is false.
        const bool isSet = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                            ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
        close(folder);
        return isSet;
    }

    fs::path _folder;
    bool _isImmutable = false;
};

/// Sound saves that the bot has made by playing.
struct Saves {
    // What was held is recorded after loading these very files, so a mutant is compared with what
    // the game reads back and not with what the bot had in memory.
    std::string name;
    fs::path folder;
    Holding held;
    Json preferences;
};

/// The game, played in this process on copies of a folder of saves.
class Player final : public Driver {
public:
    /// Loads a copy of the saves.
    void Load(const fs::path& saves) {
        // The run ends before its folder is replaced, and the next one starts only when the copy
        // is complete.
        EndRun();
        fs::remove_all(options.dataFolder);
        fs::copy(saves, options.dataFolder, fs::copy_options::recursive);
        Restart();
    }

    void Keep(const fs::path& saves) {
        EndRun();
        // A copy without an overwrite option fails on a file that is already there, so the old
        // folder goes first.
        fs::remove_all(saves);
        fs::copy(options.dataFolder, saves, fs::copy_options::recursive);
    }

    const fs::path& Data() const { return options.dataFolder; }
};

// One player makes all the sets in turn, and the seed fixes its play, so that a mutant can be
// repeated by its number.
std::vector<Saves> MakeSaves(const fs::path& folder, int seed) {
    Player player;
    player.options.seed = static_cast<std::uint64_t>(seed);
    player.Restart();
    std::vector<Saves> made;
    const auto keep = [&](const std::string& name) {
        const fs::path saves = folder / name;
        player.Keep(saves);
        const Json preferences = Json::parse(std::ifstream(SavedPath(saves, "prefs")));
        player.Load(saves);
        made.push_back({name, saves, Held(preferences), preferences});
        player.EndRun();
        fmt::print("saves {}: {} files\n", name, std::distance(fs::directory_iterator(saves), {}));
    };
    player.OpenScene(App::FirstScene);
    FinishTutorialsAndWin(player);
    keep("after-tutorials");
    for (const auto& [name, seconds] : {std::pair("mid-campaign", 600.0f), std::pair("late", 1800.0f)}) {
        player.Restart();
        player.OpenScene(App::FirstScene);
        Bot(player, PlayStyle::Sensible, static_cast<std::uint64_t>(seed)).Play(seconds);
        keep(name);
    }
    return made;
}

/// One mutant's way through the game: the real program starts on the saves and plays on, and then this process loads
/// what it left and has the bot win.
class Trial {
public:
    // The saves are held by reference and must outlive the trial. The folders are shared by
    // successive trials, which therefore cannot overlap.
    Trial(const Saves& saves, Mutation mutation, const fs::path& scratch, const Flags& flags)
        : _saves(saves), _mutation(std::move(mutation)), _folder(scratch / "mutant"), _before(scratch / "before"),
          _timeout(seconds(flags.Number("--timeout", 60))), _play(flags.Number("--play", 300)) {}

    /// Nothing for a pass, and otherwise why it failed.
    std::optional<std::string> Run() {
        for (const fs::path& folder : {_folder, _before}) {
            // The folder does not exist before the first trial, so an error here is ignored. A
            // folder that was left without write permission can be removed after this.
            std::error_code none;
            fs::permissions(folder, fs::perms::owner_all, none);
            fs::remove_all(folder);
            fs::copy(_saves.folder, folder, fs::copy_options::recursive);
            _mutation.Apply(folder);
        }
        try {
            PlayInTheGame();
        } catch (const std::exception& failure) {
            // A skip keeps its prefix, by which Check tells it from a failure.
            const std::string_view why = failure.what();
            return why.starts_with("skip: ") ? std::string(why) : fmt::format("the game {}", why);
        }
        return RunApart([this] { Inspect(); }, _timeout);
    }

private:
    // Null for other mutations. The caller must keep the result in a variable, as the folder is
    // unwritable only while it lives.
    std::unique_ptr<Unwritable> Guard(const fs::path& folder) const {
        return _mutation.disk == Mutation::Disk::Unwritable ? std::make_unique<Unwritable>(folder) : nullptr;
    }

    void PlayInTheGame() {
        // Declared before the child, so it is destroyed after it and the folder stays unwritable
        // for as long as the child object lives.
        const auto guard = Guard(_folder);
        Child game("playtest", {"--data", _folder, "--seed", "7"}, Child::Log::Dropped);
        game.Say(fmt::format("auto {}", _play));
        // The program answers the one command with one line of JSON, which holds the errors it
        // logged. No line means that it ended or took too long.
        const std::optional<std::string> answer = game.ReadLine(_timeout);
        if (!answer) {
            throw std::runtime_error(game.Ending() + " while playing on");
        }
        CheckErrors(Json::parse(*answer).at("errors"), _mutation);
        game.EndInput();
        Require(!game.ReadLine(_timeout), "answers after the end of its input");
        if (!game.Succeeds()) {
            throw std::runtime_error(game.Ending() + " at the end of its input");
        }
    }

    /// Runs in a process of its own, since a mutant may crash the game or make it loop.
    void Inspect() {
        Player player;
        {
            player.Load(_before);
            // Taken after Load, which has to write the copy. The block ends before the next Load,
            // which could not clear an unwritable folder.
            const auto guard = Guard(player.Data());
            const Holding loaded = Held(_saves.preferences);
            CheckErrors(player.TakeErrors(), _mutation);
            CheckKept(_saves.held, loaded, _mutation);
            CheckInRange();
            // Noted from the mutated saves before any play, so that a loss which the mutation
            // itself caused is not blamed on the game that played on.
            _achieved = Achievements();
            _ledger = Ledger();
            CheckAccounts(_ledger);
            player.EndRun();
        }
        // These are the files that the real program left behind after playing on the same
        // mutation.
        player.Load(_folder);
        const auto guard = Guard(player.Data());
        Figures achieved = Achievements();
        CheckErrors(player.TakeErrors(), _mutation);
        CheckNothingLost(_achieved, achieved);
        CheckAccounts(_ledger);
        player.OpenScene(App::FirstScene);
        // A mutant of prefs may have changed the tutorial flags, so the tutorials cannot be taken
        // as finished there.
        FinishTutorialsAndWin(player, _mutation.file == "prefs" ? Tutorials::AsDue : Tutorials::Finished);
        CheckErrors(player.TakeErrors(), _mutation);
        player.EndRun();
    }

    const Saves& _saves;
    Mutation _mutation;
    fs::path _folder;
    fs::path _before;
    milliseconds _timeout;
    int _play;
    // Both are set and read within one call of Inspect, whose process is its own, so the values do
    // not reach the trial that started it.
    Figures _achieved;
    Figures _ledger;
};

// Skipped mutants are counted apart and are not part of run.
struct Tally {
    int run = 0;
    int passed = 0;
    int skipped = 0;
};

void Check(const Flags& flags) {
    const int mutants = flags.Number("--mutants", 200);
    const int seed = flags.Number("--seed", 1);
    const int first = flags.Number("--first", 0, 0);
    const std::optional<std::string> only = flags.Text("--file");
    Require(!only || std::ranges::count(SavedFiles, *only) > 0, "No save file is called {}; they are {}",
            only.value_or(""), fmt::join(SavedFiles, ", "));

    const TemporaryFolder scratch;
    const std::vector<Saves> saves = MakeSaves(scratch.Path(), seed);
    std::map<std::string, Tally> tallies;
    std::vector<std::string> failures;
    for (int number = first; number < first + mutants; ++number) {
        // Each number has dice of its own, so mutant 5 of seed 1 starts from 1000008 whether or
        // not the ones before it were run.
        RandomSource dice(static_cast<std::uint64_t>(seed) * 1'000'003 + static_cast<std::uint64_t>(number));
        // With --file the draw for the file is not made, so the same number gives another mutant.
        // The command for a repeat therefore names the file again.
        const std::string& file = only ? *only : SavedFiles[static_cast<std::size_t>(dice.Range(0, 8))];
        // The saves go by the number and not by the dice: with three sets, mutant 4 uses the
        // second.
        const Saves& base = saves[static_cast<std::size_t>(number) % saves.size()];
        const Mutation mutation = Mutate(base.folder, file, dice);
        const std::string name = fmt::format("mutant {} ({} saves) {}", number, base.name, mutation.Describe());
        std::optional<std::string> fault = Trial(base, mutation, scratch.Path(), flags).Run();
        Tally& tally = tallies[file];
        if (fault && fault->starts_with("skip: ")) {
            ++tally.skipped;
            fmt::print("{}: {}\n", name, *fault);
            continue;
        }
        ++tally.run;
        tally.passed += fault ? 0 : 1;
        fmt::print("{}: {}\n", name, fault.value_or("passes"));
        if (fault) {
            failures.push_back(fmt::format("{}\n    why: {}\n    again: fuzz --seed {} --first {} --mutants 1{}", name,
                                           *fault, seed, number, only ? " --file " + *only : ""));
        }
    }
    fmt::print("\n{:<20} {:>6} {:>7} {:>8}\n", "file", "run", "passed", "skipped");
    for (const auto& [file, tally] : tallies) {
        fmt::print("{:<20} {:>6} {:>7} {:>8}\n", file, tally.run, tally.passed, tally.skipped);
    }
    for (const std::string& failure : failures) {
        fmt::print("\nFAILED {}\n", failure);
    }
    // Throws only after the table and all the failures have been printed.
    Require(failures.empty(), "{} of {} mutants failed", failures.size(), mutants);
}

} // namespace
} // namespace Tarnwick::Brennova::Stress

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Stress;
    return RunTool(Usage, count, arguments, Check);
}
