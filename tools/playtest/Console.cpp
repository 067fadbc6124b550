/*
 * Carries out one line of command and answers with one line of JSON. Answer splits the line with
 * Words, deals with look itself because that returns data, and leaves the rest to CarryOut, which
 * drives the game or the bot. Anything thrown on the way becomes part of the answer, so a bad
 * command does not end the session.
 */
#include "playtest/Console.h"

#include <sstream>

#include <strings.h>

#include "playtest/Look.h"
#include "playtest/ParseNumber.h"

namespace Tarnwick::Brennova {

/// The words of a command. Each way of reading the arguments takes all that is left, and throws when they do not fit.
class Console::Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Gives an empty string once the line is used up, which AsNothing takes as the proper end.
    std::string Next() {
        std::string word;
        _stream >> word;
        return word;
    }

    void AsNothing() {
        if (const std::string word = Next(); !word.empty()) {
            throw std::invalid_argument(fmt::format("Did not expect '{}'", word));
        }
    }

    std::string AsText() {
        std::string text;
        std::getline(_stream >> std::ws, text);
        // Spaces inside the text survive, so a path may contain them. For a text of blanks alone
        // the search finds nothing, and npos + 1 wraps to 0, which erases it all.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        if (text.empty()) {
            throw std::invalid_argument("An argument is missing");
        }
        return text;
    }

    float AsSeconds() { return ParseNumber(AsText(), 0.0f, Largest); }

    Vec2 AsPosition() {
        const float x = ParseNumber(Next(), -Largest, Largest);
        const float y = ParseNumber(Next(), -Largest, Largest);
        AsNothing();
        // Turns a y counted from the top into the game's upward one: on a screen 1000 high, 100
        // becomes 900.
        return {x, Screen::Size().y - y};
    }

    Key AsKey() {
        const std::string name = AsText();
        const std::string asDigit = "Digit" + name;
        const auto names = EnumNames<Key>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A digit is listed under a longer name, so 7 is compared as Digit7. Other names match
            // in either case. The place in the list is taken as the key's value, so the keys must
            // be numbered from 0 without gaps.
            if (names[i] == asDigit || strcasecmp(std::string(names[i]).c_str(), name.c_str()) == 0) {
                return static_cast<Key>(i);
            }
        }
        throw std::invalid_argument(fmt::format("Expected a letter, a digit or Space, not '{}'", name));
    }

private:
    static constexpr float Largest = 1e6f;

    std::istringstream _stream;
};

std::string Console::Answer(const std::string& line) {
    using Json = nlohmann::ordered_json;

    Json extras = Json::object();
    try {
        Words words(line);
        if (const std::string command = words.Next(); command == "look") {
            words.AsNothing();
            extras["objects"] = Look();
        } else {
            CarryOut(command, words);
        }
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", line, failure.what());
        extras["error"] = failure.what();
    }

    // Built after the command, so that scene, speed and errors show its outcome, including the
    // failure logged just above. TakeErrors empties the list, so an error is reported in one
    // answer only.
    Json answer = {{"scene", Scenes::CurrentName()}, {"speed", Time::Speed()}, {"errors", _driver.TakeErrors()}};
    answer.update(extras);
    // Stays on one line, and replaces invalid UTF-8, which would otherwise make dump throw outside
    // the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Arguments are read in full before the driver is called, so a command with bad ones throws
// without having touched the game.
void Console::CarryOut(const std::string& command, Words& arguments) {
    if (command == "run") {
        _driver.Play(arguments.AsSeconds());
    } else if (command == "down") {
        _driver.TouchDown(arguments.AsPosition());
    } else if (command == "move") {
        _driver.TouchMove(arguments.AsPosition());
    } else if (command == "up") {
        arguments.AsNothing();
        _driver.TouchUp();
    } else if (command == "tap") {
        _driver.Tap(arguments.AsText());
    } else if (command == "key") {
        _driver.Press(arguments.AsKey());
    } else if (command == "shot") {
        _driver.Shot(arguments.AsText());
    } else if (command == "auto") {
        _bot.Play(arguments.AsSeconds());
    } else {
        throw std::invalid_argument("Expected run, down, move, up, tap, key, look, shot or auto");
    }
}

} // namespace Tarnwick::Brennova
