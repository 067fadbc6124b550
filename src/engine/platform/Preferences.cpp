#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

bool IsInt(double number) {
    return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

class Store {
public:
    Store() {
        try {
            Load();
        } catch (const std::exception& failure) {
            Log::Error("[INFO] Error Occured when Load Type:Preferences Message:{}", failure.what());
            Files::ReportStorageTrouble();
            _mayWrite = false;
            TakeBackup();
        }
    }

    /// Null when the value is missing or of another kind, which is said once for each key.
    const Json* Find(const std::string& key, bool (Json::*isOfKind)() const, std::string_view kind) {
        const auto found = _values.find(key);
        if (found == _values.end()) {
            return nullptr;
        }
        if (!((*found).*isOfKind)()) {
            if (_reportedKeys.insert(key).second) {
                Log::Warning("{}: {} holds {}, not {}; it keeps its default.", _file.filename().string(), key,
                             found->dump(), kind);
            }
            return nullptr;
        }
        return &*found;
    }

    void Set(const std::string& key, Json value) {
        if (_values[key] != value) {
            _values[key] = std::move(value);
            _isSaved = false;
        }
        if (!_isSaved && _mayWrite) {
            Save();
        }
    }

private:
    void Load() {
        std::error_code unknown;
        // A folder in the file's place would stop every save too, so it is moved aside as a damaged file is.
        if (!std::filesystem::is_directory(_file, unknown)) {
            const std::optional<std::string> text = Files::Read(_file);
            if (!text || TakeValues(*text)) {
                return;
            }
        }
        Files::KeepAsideAsDamaged(_file);
        Log::Error("[INFO] Error Occured when Load Type:Preferences Message:{} was damaged and has been kept aside",
                   _file.filename().string());
        if (TakeBackup()) {
            // The damaged file has moved, and without a file the next run would not look for the backup.
            Save();
        }
    }

    bool TakeValues(const std::string& text) {
        Json values = Json::parse(text, nullptr, false);
        if (!values.is_object()) {
            return false;
        }
        _values = std::move(values);
        WholeNumbersAsIntegers(_values);
        return true;
    }

    /// Goes on from the copy that the last save left; false when there is none that can be read.
    bool TakeBackup() {
        try {
            if (const std::optional<std::string> text = Files::Read(Files::BackupPath(_file));
                text && TakeValues(*text)) {
                Log::Warning("{} goes on from the copy that the game last wrote.", _file.filename().string());
                return true;
            }
        } catch (const std::exception& failure) {
            Log::Warning("The backup of {} cannot be read either: {}", _file.filename().string(), failure.what());
        }
        return false;
    }

    void Save() {
        try {
            Files::WriteWithBackup(_file, _values.dump(2) + '\n');
            _isSaved = true;
        } catch (const std::exception& failure) {
            Log::Error("[INFO] Error Occured when Save Type:Preferences Message:{}", failure.what());
            Files::ReportStorageTrouble();
        }
    }

    /// Another program may write 1 as 1.0.
    static void WholeNumbersAsIntegers(Json& values) {
        for (Json& value : values) {
            if (value.is_number_float() && IsInt(value.get<double>())) {
                value = value.get<int>();
            }
        }
    }

    std::filesystem::path _file = Files::DataFolder() / "prefs.json";
    Json _values = Json::object();
    std::set<std::string> _reportedKeys;
    bool _isSaved = true;
    /// A file that could not be read may be sound, so it is never replaced.
    bool _mayWrite = true;
};

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json* value = RunWide<Store>().Find(key, &Json::is_number_integer, "a whole number");
    return value && IsInt(value->get<double>()) ? value->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    RunWide<Store>().Set(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json* value = RunWide<Store>().Find(key, &Json::is_string, "a text");
    return value ? value->get<std::string>() : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    RunWide<Store>().Set(key, value);
}

} // namespace Engine
