/*
 * Runs the game from the command line. The options are read, the content is checked, and then the
 * chosen scene is either played in a window or driven by lines from standard input, each answered
 * on standard output. A std::exception from any of these steps ends the program with a logged
 * message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <limits>
#include <span>

#include "engine/content/Content.h"
#include "playtest/Console.h"
#include "playtest/ParseNumber.h"

namespace Tarnwick::Brennova {
namespace {

constexpr char Usage[] = "playtest [--data DIR] [--content DIR] [--seed N] [--height 1920] [--scene NAME] [--window]";

class Playtest final : public Driver {
public:
    explicit Playtest(std::span<char*> arguments) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string_view flag = arguments[i];
            // Flags other than this one take a value, so the index steps on to it. A flag at the
            // very end is refused before a value would be read past the arguments.
            if (flag == "--window") {
                _isInWindow = true;
            } else if (++i == arguments.size() || !TakeOption(flag, arguments[i])) {
                throw std::invalid_argument(fmt::format("Cannot use '{}'. Usage: {}", flag, Usage));
            }
        }
        // The height itself stays empty when none was asked for, and the window is told so.
        options.screenHeight = _height.value_or(Screen::LeastHeight);
    }

    // Ends the run while this object is whole: from the base's destructor, a logged line could no
    // longer reach the OnLog below.
    ~Playtest() override { EndRun(); }

    void CheckContent() {
        Restart();
        // Logs the whole list before failing, so that one run shows all the mistakes.
        for (const std::string& mistake : Content::Current().CheckAll()) {
            Log::Write(LogLevel::Error, mistake);
        }
        if (!TakeErrors().empty()) {
            throw std::runtime_error("The content has mistakes");
        }
        if (!Content::Current().HasScene(_scene)) {
            throw std::invalid_argument(
                fmt::format("There is no scene '{}' in {}", _scene, options.contentFolder.string()));
        }
        // The game itself loads each file when it first needs it, so it gets a run of its own.
        EndRun();
    }

    void Serve() {
        if (_isInWindow) {
            App::PlayInWindow(options, _scene, _height);
            return;
        }
        Restart();
        OpenScene(_scene);
        Console console(*this);
        for (std::string line; std::getline(std::cin, line);) {
            // The flush matters when the output is a pipe or socket: the other side waits for this
            // answer before it goes on.
            std::cout << console.Answer(line) << std::endl;
        }
    }

private:
    bool TakeOption(std::string_view flag, std::string_view value) {
        if (flag == "--data") {
            options.dataFolder = std::filesystem::absolute(value);
        } else if (flag == "--content") {
            options.contentFolder = std::filesystem::absolute(value);
        } else if (flag == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
        } else if (flag == "--height") {
            _height = ParseNumber(value, Screen::LeastHeight, Screen::GreatestHeight);
        } else if (flag == "--scene") {
            _scene = value;
        } else {
            return false;
        }
        return true;
    }

    // Writes to the error stream, which keeps the log apart from the answers on standard output.
    void OnLog(LogLevel level, const std::string& line) override {
        std::cerr << (level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                                                   : "")
                  << line << '\n';
    }

    std::string _scene = App::FirstScene;
    std::optional<int> _height;
    bool _isInWindow = false;
};

} // namespace
} // namespace Tarnwick::Brennova

int main(int count, char** arguments) {
    try {
        Tarnwick::Brennova::Playtest playtest(std::span(arguments, count).subspan(1));
        playtest.CheckContent();
        playtest.Serve();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // Unwinding has already destroyed the Playtest, so this line does not pass through its
        // OnLog.
        Engine::Log::Write(Engine::LogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
}
