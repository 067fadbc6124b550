/*
 * Gives the stress tools their common frame: flags read from the command line, exceptions turned
 * into an exit code, and a filter for logged errors. RunTool builds the Flags inside its try
 * block, so a bad command line is reported like a failed check.
 */
#include "stress/Tool.h"

#include <algorithm>
#include <cstdlib>

namespace Tarnwick::Brennova::Stress {

Flags::Flags(std::string_view usage, int count, char** arguments) {
    for (int i = 1; i < count; i += 2) {
        // The usage text is the list of known flags, each written as "[--name ". The bracket and
        // the space keep a mere part of a name from matching.
        const bool isKnown = usage.find(fmt::format("[{} ", arguments[i])) != std::string_view::npos;
        Require(isKnown && i + 1 < count, "Cannot use '{}'. Usage: {}", arguments[i], usage);
        _values[arguments[i]] = arguments[i + 1];
    }
}

std::optional<std::string> Flags::Text(const std::string& name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

int Flags::Number(const std::string& name, int fallback, int least) const {
    const std::optional<std::string> text = Text(name);
    // The bounds apply to a given value; the fallback is returned as it is.
    return text ? ParseNumber(*text, least, 100'000'000) : fallback;
}

int RunTool(std::string_view usage, int count, char** arguments, const std::function<void(const Flags&)>& check) {
    // What was printed before a crash tells where to look.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        check(Flags(usage, count, arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

void CheckLog(const std::vector<std::string>& errors) {
    constexpr std::string_view Intended[]{"3. Att: ", "count: ", "Failed to unlock.", "Failed to level up."};
    for (const std::string& error : errors) {
        // Matching by the start lets the rest of an intended line vary.
        Require(std::ranges::any_of(Intended, [&](std::string_view start) { return error.starts_with(start); }),
                "An error was logged: {}", error);
    }
}

} // namespace Tarnwick::Brennova::Stress
