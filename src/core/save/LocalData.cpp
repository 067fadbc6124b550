/*
 * Turns a bare name into a .json path in the data folder, and leaves the reading, writing and
 * setting aside of files to the engine's Files.
 */
#include "core/save/LocalData.h"

#include "core/Prelude.h"
#include "engine/platform/Files.h"

namespace Tarnwick::Brennova::LocalData {

std::filesystem::path FilePath(const std::string& file) {
    return Files::DataFolder() / (file + ".json");
}

bool Exists(const std::string& file) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code unreachable;
    return std::filesystem::exists(FilePath(file), unreachable);
}

void WriteText(const std::string& file, const std::string& text) {
    Files::WriteWithBackup(FilePath(file), text);
}

std::string ReadText(const std::string& file) {
    // Throws when Read gives no text, which CopyDamaged turns into false.
    return Files::Read(FilePath(file)).value();
}

bool CopyDamaged(const std::string& file) {
    try {
        const std::string text = ReadText(file);
        Files::Write(Files::DamagedCopyPath(FilePath(file), text), text);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("No copy of {}.json could be kept: {}", file, failure.what());
        return false;
    }
}

void MoveDamaged(const std::string& file) {
    Files::KeepAsideAsDamaged(FilePath(file));
}

} // namespace Tarnwick::Brennova::LocalData
