#pragma once

#include <string>

#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"

namespace Tarnwick::Brennova {

/// The playtest tool's language: one line of command in, one line of JSON out. Its positions count from the top left.
class Console {
public:
    explicit Console(Driver& driver) : _driver(driver), _bot(driver, PlayStyle::Sensible, driver.options.seed) {}

    /// A command that cannot be carried out is logged as an error, and named in the answer's `error`.
    std::string Answer(const std::string& line);

private:
    class Words;

    void CarryOut(const std::string& command, Words& arguments);

    Driver& _driver;
    Bot _bot;
};

} // namespace Tarnwick::Brennova
