/*
 * Starts programs and forked copies of this process, talks with them and tells how they ended. A
 * Child runs the program's standard input and output over one socket: Say sends a line and
 * ReadLine takes the answer. RunApart gets its report back over a pipe instead. Both can wait
 * through AwaitOutput, which turns a long silence or too much memory into an exception.
 */
#include "stress/Child.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

Child::Child(const std::string& program, std::vector<std::string> arguments, Log log) {
    arguments.insert(arguments.begin(), Engine::Files::ExecutableFolder() / program);
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn.
    std::vector<char*> words;
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    int ends[2];
    // Both ends close by themselves in a started program, so that no sibling holds one open. The
    // copies on standard input and output do not inherit the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), program);
    }
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    if (log == Log::Dropped) {
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const int error = posix_spawn(&_id, words[0], &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // While we held the child's end too, reading would never meet the end of its output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }
    _talk = fdopen(ends[0], "r");
}

Child::~Child() {
    Kill();
    std::fclose(_talk);
}

void Child::Say(const std::string& line) {
    const std::string text = line + '\n';
    // Goes round the stdio stream, which is open for reading only. The flag keeps a program that
    // has ended from killing this one with SIGPIPE.
    send(fileno(_talk), text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Child::ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(_talk)) != '\n'; line += static_cast<char>(letter)) {
        if (letter == EOF) {
            return std::nullopt;
        }
    }
    return line;
}

std::optional<std::string> Child::ReadLine(std::chrono::milliseconds most) {
    // This watches the descriptor and not the stream's buffer, where a second line read along with
    // the first would go unnoticed.
    AwaitOutput(_id, fileno(_talk), most);
    return ReadLine();
}

void Child::EndInput() {
    // Closes the writing half alone, so that the program's last output can still be read.
    shutdown(fileno(_talk), SHUT_WR);
}

std::string Child::Ending() {
    return DescribeEnd(Wait());
}

bool Child::Kill() {
    // Once the status is collected, the system may give the id to another process.
    if (!_status) {
        kill(_id, SIGKILL);
    }
    const int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int Child::Wait() {
    if (!_status) {
        // A process can be waited for once, so its status is kept. The -1 remains if the wait
        // fails.
        waitpid(_id, &_status.emplace(-1), 0);
    }
    return *_status;
}

namespace {

/// Far beyond what the game needs, even under the sanitizers.
constexpr long MostKilobytes = 3'000'000;

long ResidentKilobytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            long size = 0;
            status >> size;
            return size;
        }
    }
    // An ended process has no such line left and counts as 0.
    return 0;
}

} // namespace

void AwaitOutput(pid_t process, int descriptor, std::chrono::milliseconds most) {
    using namespace std::chrono;
    constexpr milliseconds Glance(200);
    const auto end = steady_clock::now() + most;
    pollfd watched{descriptor, POLLIN};
    // Only a timeout gives 0. Output, a closed end and an error all finish the wait, and the read
    // that follows tells them apart.
    while (poll(&watched, 1, static_cast<int>(Glance.count())) == 0) {
        const long size = ResidentKilobytes(process);
        Require(size <= MostKilobytes, "grows to {} MB", size / 1000);
        Require(steady_clock::now() < end, "hangs: no answer in {} s", duration_cast<seconds>(most).count());
    }
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) {
        return fmt::format("dies of {}", sigabbrev_np(WTERMSIG(status)) ? sigabbrev_np(WTERMSIG(status)) : "a signal");
    }
    return fmt::format("ends with {}", WEXITSTATUS(status));
}

std::optional<std::string> RunApart(const std::function<void()>& work, std::chrono::milliseconds most) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    // Text still buffered at the fork would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
        close(ends[0]);
        std::string fault;
        try {
            work();
        } catch (const std::exception& failure) {
            fault = failure.what();
        }
        // The end is written even for success, so that the parent can tell it from a death.
        fault += '\n';
        std::ignore = write(ends[1], fault.data(), fault.size());
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors copied from the parent.
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    std::optional<std::string> fault;
    try {
        for (std::array<char, 4096> block;;) {
            AwaitOutput(id, ends[0], most);
            const ssize_t count = read(ends[0], block.data(), block.size());
            if (count <= 0) {
                break;
            }
            said.append(block.data(), static_cast<std::size_t>(count));
        }
    } catch (const std::exception& failure) {
        kill(id, SIGKILL);
        fault = failure.what();
    }
    close(ends[0]);
    int status = 0;
    waitpid(id, &status, 0);
    if (fault) {
        return fault;
    }
    // "oops" with a newline is a caught exception and a bare newline is success. Without a final
    // newline the process died before its report, and its status has to explain.
    if (said.empty() || said.back() != '\n') {
        return DescribeEnd(status);
    }
    said.pop_back();
    return said.empty() ? std::nullopt : std::optional(said);
}

} // namespace Tarnwick::Brennova::Stress
