#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

class Store {
public:
    Store() {
        try {
            Load();
        } catch (const std::exception& failure) {
            Log::Error("The preferences could not be read, and will not be saved: {}", failure.what());
            _mayWrite = false;
        }
    }

    const Json* Find(const std::string& key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &*found;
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
        const std::optional<std::string> text = Files::Read(_file);
        if (!text) {
            return;
        }
        Json values = Json::parse(*text, nullptr, false);
        if (values.is_object()) {
            _values = std::move(values);
        } else {
            Files::KeepAsideAsDamaged(_file);
            Log::Error("{} was damaged and has been kept aside", _file.string());
        }
    }

    void Save() {
        try {
            Files::Write(_file, _values.dump(2) + '\n');
            _isSaved = true;
        } catch (const std::exception& failure) {
            Log::Error("The preferences could not be saved: {}", failure.what());
        }
    }

    std::filesystem::path _file = Files::DataFolder() / "prefs.json";
    Json _values = Json::object();
    bool _isSaved = true;
    /// A file that could not be read may be sound, so it is never replaced.
    bool _mayWrite = true;
};

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json* value = RunWide<Store>().Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    RunWide<Store>().Set(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json* value = RunWide<Store>().Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    RunWide<Store>().Set(key, value);
}

} // namespace Engine
