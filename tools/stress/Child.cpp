#include "stress/Child.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace Tarnwick::Brennova::Stress {

Child::Child(const std::string& program, std::vector<std::string> arguments, Log log) {
    arguments.insert(arguments.begin(), Engine::Files::ExecutableFolder() / program);
    std::vector<char*> words;
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    int ends[2];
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

bool Child::Kill() {
    if (!_status) {
        kill(_id, SIGKILL);
    }
    const int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int Child::Wait() {
    if (!_status) {
        waitpid(_id, &_status.emplace(-1), 0);
    }
    return *_status;
}

} // namespace Tarnwick::Brennova::Stress
