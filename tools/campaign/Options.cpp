/*
 * Reads the command line as pairs of flag and value, apart from the two --each flags, which stand
 * alone. The constructor passes each pair to Take, which stores the value or returns false for an
 * unknown flag or choice, and the constructor turns that into an exception. A repeated flag
 * replaces the earlier value, except --fighter, which adds to the team.
 */
#include "campaign/Options.h"

#include "playtest/ParseNumber.h"

namespace Tarnwick::Brennova::Campaign {

namespace {

template <class T> bool Choose(T& chosen, std::string_view name, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(name);
    if (found != choices.end()) {
        chosen = found->second;
    }
    return found != choices.end();
}

} // namespace

Options::Options(std::span<char*> arguments) {
    // A flag with a value moves i on twice. If --seeds comes last, the inner step reaches the end
    // and the flag is refused before any value is read.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--each-wave") {
            printsWaves = true;
        } else if (flag == "--each-attempt") {
            printsAttempts = true;
        } else if (++i == arguments.size() || !Take(flag, arguments[i])) {
            throw std::invalid_argument(fmt::format("Cannot use '{}'. See tools/campaign/README.md", flag));
        }
    }
    // Checked after the loop, so that --level may also follow --mode.
    if (mode == Mode::Swaps && !level) {
        throw std::invalid_argument("Swaps need a --level");
    }
}

bool Options::Take(std::string_view flag, std::string_view value) {
    // Called only by the flags that want a number, so names and paths are never parsed as one.
    const auto number = [&] { return ParseNumber(value, 1, 1'000'000); };
    if (flag == "--mode") {
        return Choose(mode, value,
                      {{"campaign", Mode::Campaign},
                       {"battles", Mode::Battles},
                       {"swaps", Mode::Swaps},
                       {"stalls", Mode::Stalls}});
    }
    if (flag == "--bot") {
        return Choose(
            style, value,
            {{"sensible", PlayStyle::Sensible}, {"careless", PlayStyle::Careless}, {"start", PlayStyle::OnlyStart}});
    }
    if (flag == "--seeds") {
        seeds = number();
    } else if (flag == "--first-seed") {
        firstSeed = number();
    } else if (flag == "--jobs") {
        jobs = number();
    } else if (flag == "--attempts") {
        mostAttempts = number();
    } else if (flag == "--level") {
        level = number();
    } else if (flag == "--fighter") {
        team.emplace_back(value);
    } else if (flag == "--team-level") {
        teamLevel = number();
    } else if (flag == "--commander") {
        commander = value;
    } else if (flag == "--commander-level") {
        commanderLevel = number();
    } else if (flag == "--content") {
        content = std::filesystem::absolute(value);
    } else if (flag == "--saves") {
        saves = value;
    } else {
        return false;
    }
    return true;
}

} // namespace Tarnwick::Brennova::Campaign
