/*
 * Reads back the two journals in the run's data folder, analytics.jsonl and attribution.jsonl, for
 * tests to compare. A journal holds one JSON object per line; ReadJournal parses them, and the
 * public functions turn the entries into events, names or tokens. Nothing is cached, so each call
 * reads the files again and reflects the moment it is made.
 */
#include "support/SentEvents.h"

#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace Tarnwick::Brennova {

namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> ReadJournal(const std::string& name) {
    std::vector<Json> entries;
    // The .old file holds the earlier entries, so reading it first keeps the result oldest first.
    // A file that cannot be read counts as empty, while a malformed line throws.
    for (const std::string& file : {name + ".old", name}) {
        std::istringstream lines(Engine::Files::Read(Engine::Files::DataFolder() / file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            entries.push_back(Json::parse(line));
        }
    }
    return entries;
}

} // namespace

std::string SentEvent::operator[](const std::string& parameter) const {
    for (const auto& [key, value] : parameters) {
        if (key == parameter) {
            return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        }
    }
    throw std::out_of_range(fmt::format("{} has no parameter '{}'", name, parameter));
}

std::vector<SentEvent> SentEvents() {
    std::vector<SentEvent> events;
    for (const Json& entry : ReadJournal("analytics.jsonl")) {
        SentEvent& event = events.emplace_back(SentEvent{entry.at("event")});
        for (const auto& [key, value] : entry.at("parameters").items()) {
            if (value.is_string()) {
                event.parameters.emplace_back(key, value.get<std::string>());
            } else {
                event.parameters.emplace_back(key, value.get<std::int64_t>());
            }
        }
    }
    return events;
}

std::vector<SentEvent> SentEvents(const std::string& name) {
    std::vector<SentEvent> events = SentEvents();
    std::erase_if(events, [&](const SentEvent& event) { return event.name != name; });
    return events;
}

std::vector<std::string> SentEventNames() {
    std::vector<std::string> names;
    for (const SentEvent& event : SentEvents()) {
        names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> SentAttributionTokens() {
    std::vector<std::string> tokens;
    for (const Json& entry : ReadJournal("attribution.jsonl")) {
        tokens.push_back(entry.at("token"));
    }
    return tokens;
}

// GoogleTest picks this overload up by argument type and prints failed comparisons with it, as the
// name followed by key=value pairs.
void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << event.name;
    for (const auto& parameter : event.parameters) {
        *out << ' ' << parameter.first << '=' << event[parameter.first];
    }
}

} // namespace Tarnwick::Brennova
