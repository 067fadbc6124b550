#pragma once

#include <cstdio>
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

    /// False when it had already ended by itself.
    bool Kill();
    /// Waits for its end.
    bool Succeeds() { return Wait() == 0; }

private:
    int Wait();

    pid_t _id = 0;
    std::optional<int> _status;
    std::FILE* _talk = nullptr;
};

} // namespace Tarnwick::Brennova::Stress
