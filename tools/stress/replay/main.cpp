/*
 * Records a session for each seed, then plays the tape back twice: in this process without
 * painting, and in a child that runs this same tool with --tape and paints every frame. Both kinds
 * of session do their work in their constructors and override PlayFrame: Recording adds a take
 * after each frame, while Playback feeds the takes in again and stops at the first digest that
 * differs.
 */
#include "stress/Child.h"
#include "stress/Session.h"
#include "stress/Tool.h"
#include "stress/replay/Tape.h"

namespace Tarnwick::Brennova::Stress {
namespace {

constexpr char Usage[] = "replay [--seeds 4] [--first-seed 1] [--seconds 300] [--tape FILE]";

constexpr int FramesBetweenDigests = 10;

// Recording and Playback share this rule, so the frames in between compare 0 with 0, and a lasting
// difference shows up at the next digest, up to nine frames late.
std::size_t DigestOfFrame() {
    return Time::Frame() % FramesBetweenDigests == 0 ? SceneDigest() : 0;
}

class Recording final : public Session {
public:
    Recording(int seed, float seconds) : Session(seed) {
        Begin();
        // What Begin plays is not the tape's.
        tape.clear();
        Romp(seconds);
        tape.back().digest = FolderDigest(options.dataFolder);
    }

    Tape tape;

private:
    void Relaunch() override {
        Session::Relaunch();
        // Set after the relaunch, on the newest take by then; Playback relaunches for it in place
        // of queueing input and stepping.
        tape.back().followsRestart = true;
    }

    void PlayFrame(App& app) override {
        Take take{.seconds = NextFrameLength()};
        Session::PlayFrame(app, take.seconds);
        take.ReadInput();
        take.digest = DigestOfFrame();
        tape.push_back(take);
    }
};

/// Plays a tape with neither the monkey nor the bot there.
class Playback final : public Session {
public:
    Playback(int seed, const Tape& tape, int paintInterval) : Session(seed) {
        paintsEvery = paintInterval;
        Begin();
        for (const Take& take : tape) {
            // Has to be set before Relaunch or Step, since PlayFrame takes the frame's length from
            // it; during Begin it is still null, and NextFrameLength decides.
            _take = &take;
            if (take.followsRestart) {
                Relaunch();
            } else {
                take.QueueInput();
                Step();
            }
            const bool isLast = &take == &tape.back();
            if (isLast) {
                // It reads every save, and so makes those that the game has not needed yet, as in the recording.
                Inspect();
            }
            Require((isLast ? FolderDigest(options.dataFolder) : DigestOfFrame()) == take.digest,
                    "Seed {}: the {} differ after {:.2f} s, in {}", seed, isLast ? "files" : "scenes", Seconds(),
                    Scenes::CurrentName());
        }
    }

private:
    void PlayFrame(App& app) override { Session::PlayFrame(app, _take ? _take->seconds : NextFrameLength()); }

    const Take* _take = nullptr;
};

void Check(const Flags& flags) {
    const int firstSeed = flags.Number("--first-seed", 1);
    if (const auto file = flags.Text("--tape")) {
        // This is the child's part: it plays the one tape and returns, without recording or
        // starting a child of its own.
        const Playback painted(firstSeed, ReadTape(*file), 1);
        return;
    }
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "tape";
    for (int seed = firstSeed; seed < firstSeed + flags.Number("--seeds", 4); ++seed) {
        const Tape tape = Recording(seed, static_cast<float>(flags.Number("--seconds", 300))).tape;
        Playback(seed, tape, 0).EndRun();
        WriteTape(file, tape);
        Child other("replay", {"--first-seed", std::to_string(seed), "--tape", file}, Child::Log::Shown);
        Require(other.Succeeds(), "Seed {}: another process, which paints every frame, plays another game", seed);
        fmt::print("seed {}: {} frames, the same game three times\n", seed, tape.size());
    }
}

} // namespace
} // namespace Tarnwick::Brennova::Stress

int main(int count, char** arguments) {
    using namespace Tarnwick::Brennova::Stress;
    return RunTool(Usage, count, arguments, Check);
}
