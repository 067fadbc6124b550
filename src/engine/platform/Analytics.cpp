/*
 * Records events in local files, with one journal for each client. A client turns its event into a
 * JSON object; the journal adds the time, moves a full file away and appends the line. File system
 * errors end in the journal, so the caller goes on without the record.
 */
#include "engine/platform/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// One line of JSON for each event. A full file becomes "<name>.old", in place of the one before it.
class Journal {
public:
    explicit Journal(const char* name) : _file(Files::DataFolder() / name) {}

    void Add(nlohmann::ordered_json entry) {
        entry["time"] = std::chrono::system_clock::to_time_t(WallClock::Now());
        // Without indentation the entry stays on one line, and bytes that are not valid UTF-8 are
        // replaced, where the default would throw.
        std::string line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
        try {
            // The new line counts too: at 524000 bytes, a line of 400 would pass the 524288
            // allowed, so the file is renamed first.
            if (fs::exists(_file) && fs::file_size(_file) + line.size() > LargestSize) {
                fs::rename(_file, fs::path(_file) += ".old");
            }
            // A run that was killed in mid-line leaves it open.
            if (!std::exchange(_isEndChecked, true) && !EndsInNewLine(_file)) {
                line.insert(0, "\n");
            }
            Files::Append(_file, line);
        } catch (const std::system_error& failure) {
            // Only the first failure is logged, while later events are still tried.
            if (!std::exchange(_hasFailed, true)) {
                Log::Warning("Events are not being recorded: {}", failure.what());
            }
        }
    }

private:
    static constexpr std::uintmax_t LargestSize = 512 * 1024;

    static bool EndsInNewLine(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary | std::ios::ate);
        // A missing or empty file has no last byte to read and needs no line break.
        if (!stream || stream.tellg() <= 0) {
            return true;
        }
        stream.seekg(-1, std::ios::end);
        return stream.get() == '\n';
    }

    fs::path _file;
    bool _hasFailed = false;
    bool _isEndChecked = false;
};

class FileAnalyticsClient final : public IAnalyticsClient {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& parameter : parameters) {
            // The value keeps its type, so text becomes a JSON string and an integer a number. Of
            // two parameters with the same name, the later value stays.
            std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
        }
        _journal.Add({{"event", name}, {"parameters", std::move(values)}});
    }

private:
    Journal _journal{"analytics.jsonl"};
};

class FileAttributionClient final : public IAttributionClient {
public:
    void TrackEvent(const std::string& token) override { _journal.Add({{"token", token}}); }

private:
    Journal _journal{"attribution.jsonl"};
};

} // namespace

IAnalyticsClient& AnalyticsClient() {
    return RunWide<FileAnalyticsClient>();
}

IAttributionClient& AttributionClient() {
    return RunWide<FileAttributionClient>();
}

} // namespace Engine
