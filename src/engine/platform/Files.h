#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. A failure throws a std::system_error that names the file.
namespace Engine::Files {

/// Where this run keeps its saves and preferences. It may not exist yet.
const std::filesystem::path& DataFolder();
/// The place that the system gives this user for an application's data.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path ExecutableFolder();

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes the folder if need be. Whenever the power fails, the file holds either all of the old text or all of the new.
void Write(const std::filesystem::path& file, std::string_view text);
/// The copy of the file that WriteWithBackup left, for when the file itself is damaged.
std::filesystem::path BackupPath(const std::filesystem::path& file);
/// Writes the file, then the same text to its backup. A backup that cannot be written waits for the next write: it is
/// only wanted once the file is damaged.
void WriteWithBackup(const std::filesystem::path& file, std::string_view text);
/// Adds to the end of the file, without waiting for the disk.
void Append(const std::filesystem::path& file, std::string_view text);
/// Where a copy of a file that cannot be understood is kept: "<name>.damaged", or the first of "<name>.damaged2" and
/// on that is free. Given its text, also a copy that holds that text already, so that the same damage is kept once.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& file, const std::optional<std::string>& text = {});
/// Moves a file that cannot be understood to its damaged copy, so that the next write does not destroy it.
void KeepAsideAsDamaged(const std::filesystem::path& file);

/// Makes one change of several files, such as a price paid and the thing bought. While it lives, what is written over
/// a file is held back, and reading gives the old text. However the game is killed, the next run finds all of the new
/// texts or none. One may live inside another.
class Together {
public:
    Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
    ~Together();
};

/// Notes that something the player did could not be kept on disk: a save or a preference that could not be written,
/// or preferences that could not be read. What is kept in memory is written again by the next save.
void ReportStorageTrouble();
/// Whether that happened in this run.
bool HasStorageTrouble();
/// True once in a run, at the first call after that happened, for the player to be told.
bool TakeStorageTroubleToTell();

/// Completes or clears away what a killed run was writing in the data folder. Call it before any file is read.
void Recover();

} // namespace Engine::Files
