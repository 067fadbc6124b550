#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/save/SaveValue.h"
#include "engine/platform/Files.h"

/// The JSON files of the data folder, each named without folder and extension. Failures are thrown.
namespace Tarnwick::Brennova::LocalData {

std::filesystem::path FilePath(const std::string& file);
bool Exists(const std::string& file);

/// Replaces the file in one step, so that a crash leaves either the old text or the new, and updates its backup.
void WriteText(const std::string& file, const std::string& text);
std::string ReadText(const std::string& file);

/// Keeps a copy of a file that cannot be read as NAME.json.damaged, or under a further number when that holds another.
/// False when no copy could be made.
bool CopyDamaged(const std::string& file);
/// The same for a file that could not even be copied.
void MoveDamaged(const std::string& file);

template <class T> void Save(T obj, const std::string& file) {
    WriteText(file, SaveValue::Write([&](SaveValue& root) { root.Transfer(obj); }));
}

/// Empty when there is no such file.
template <class T> std::optional<T> Load(const std::string& file) {
    std::optional<T> loaded;
    if (Exists(file)) {
        SaveValue::Read(
            ReadText(file), [&](SaveValue& root) { root.Transfer(loaded.emplace()); }, file + ".json");
    }
    return loaded;
}

/// The file as the game last wrote it; empty when there is no backup.
template <class T> std::optional<T> LoadBackup(const std::string& file) {
    std::optional<T> loaded;
    if (const std::optional<std::string> text = Engine::Files::Read(Engine::Files::BackupPath(FilePath(file)))) {
        SaveValue::Read(
            *text, [&](SaveValue& root) { root.Transfer(loaded.emplace()); }, file + ".json.backup");
    }
    return loaded;
}

} // namespace Tarnwick::Brennova::LocalData
