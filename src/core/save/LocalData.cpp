#include "core/save/LocalData.h"

#include "core/Prelude.h"
#include "engine/platform/Files.h"

namespace Tarnwick::Brennova::LocalData {

namespace {

/// The first name for a damaged file that is free, or that already holds this very text.
std::filesystem::path DamagedPath(const std::string& file, const std::optional<std::string>& text) {
    for (int number = 1;; ++number) {
        std::filesystem::path path = FilePath(file);
        path += number == 1 ? ".damaged" : fmt::format(".damaged{}", number);
        if (!std::filesystem::exists(path) || (text && Files::Read(path) == text)) {
            return path;
        }
    }
}

} // namespace

std::filesystem::path FilePath(const std::string& file) {
    return Files::DataFolder() / (file + ".json");
}

bool Exists(const std::string& file) {
    std::error_code unreachable;
    return std::filesystem::exists(FilePath(file), unreachable);
}

void WriteText(const std::string& file, const std::string& text) {
    Files::Write(FilePath(file), text);
}

std::string ReadText(const std::string& file) {
    return Files::Read(FilePath(file)).value();
}

bool CopyDamaged(const std::string& file) {
    try {
        const std::string text = ReadText(file);
        Files::Write(DamagedPath(file, text), text);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("No copy of {}.json could be kept: {}", file, failure.what());
        return false;
    }
}

void MoveDamaged(const std::string& file) {
    std::filesystem::rename(FilePath(file), DamagedPath(file, std::nullopt));
}

} // namespace Tarnwick::Brennova::LocalData
