#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "playtest/ParseNumber.h"

namespace Tarnwick::Brennova::Stress {

/// A command line of `--name value` pairs.
class Flags {
public:
    /// Throws at a name that the usage does not mention.
    Flags(std::string_view usage, int count, char** arguments);

    std::optional<std::string> Text(const std::string& name) const;
    int Number(const std::string& name, int fallback, int least = 1) const;

private:
    std::map<std::string, std::string> _values;
};

/// A tool's whole main function. It fails when the check throws.
int RunTool(std::string_view usage, int count, char** arguments, const std::function<void(const Flags&)>& check);

template <class... Args> void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) {
        throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
    }
}

/// Throws at any of these lines but those that the game logs as errors on purpose.
void CheckLog(const std::vector<std::string>& errors);

} // namespace Tarnwick::Brennova::Stress
