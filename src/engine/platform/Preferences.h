#pragma once

#include <string>

/// Small values that outlive the run, in prefs.json. A value is on disk as soon as it is set; where the disk
/// refuses, that is logged and the value lasts for the run. A value of the other kind reads as the fallback.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);

} // namespace Engine::Preferences
