#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Tarnwick::Brennova::Stress {

/// One of the build's programs, running with its input and output in our hands. It is killed when this object goes.
class Child {
public:
    enum class Log { Shown, Dropped };

    Child(const std::string& program, std::vector<std::string> arguments, Log log);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    void Say(const std::string& line);
    /// Nothing once the program has ended.
    std::optional<std::string> ReadLine();
    /// The same, but throws when no answer begins in that time, or the program grows too big meanwhile. It expects
    /// one line at a time, as the playtest program answers.
    std::optional<std::string> ReadLine(std::chrono::milliseconds most);
    /// The program sees the end of its input.
    void EndInput();

    /// False when it had already ended by itself.
    bool Kill();
    /// Waits for its end.
    bool Succeeds() { return Wait() == 0; }
    /// How it ended, in words.
    std::string Ending();

private:
    int Wait();

    pid_t _id = 0;
    std::optional<int> _status;
    std::FILE* _talk = nullptr;
};

/// Waits until the descriptor can be read. Throws when the process has not written in that time or has grown past what
/// any sound run of the game needs.
void AwaitOutput(pid_t process, int descriptor, std::chrono::milliseconds most);

/// How a process ended, from its status: "ends with 0", "dies of SIGSEGV".
std::string DescribeEnd(int status);

/// Runs the work in a process of its own: a copy of this one, made by fork. It gives nothing on success and otherwise
/// what went wrong: the exception's text, a death by signal, a hang.
std::optional<std::string> RunApart(const std::function<void()>& work, std::chrono::milliseconds most);

} // namespace Tarnwick::Brennova::Stress
