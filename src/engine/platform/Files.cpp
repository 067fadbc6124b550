/*
 * Replaces files so that a crash leaves the old text or the new, not half of one. A write goes to
 * a draft beside the file, reaches the disk and then takes the file's name. Inside a Together
 * scope the renaming of existing files waits until the outermost scope ends, which sets a commit
 * mark, puts the drafts in place and removes the mark. Recover finishes or deletes what an earlier
 * run left, going by that mark.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/scene/Run.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Owns a descriptor until it is destroyed, and turns a failed open, read, write or sync into a
// std::system_error that names the path.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Checked(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string text;
        std::array<char, 16384> block;
        while (const std::size_t count = Checked(read(_descriptor, block.data(), block.size()))) {
            text.append(block.data(), count);
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            // A write may take less than it was given, and the rest goes in the next round.
            text.remove_prefix(Checked(write(_descriptor, text.data(), text.size())));
        }
    }

    void WaitForDisk() const { Checked(fsync(_descriptor)); }

private:
    std::size_t Checked(ssize_t result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), _path.string());
        }
        return static_cast<std::size_t>(result);
    }

    fs::path _path;
    int _descriptor;
};

/// The base directory convention has a relative or empty value count as unset.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path HomeFolder() {
    if (const std::optional<fs::path> home = FolderFromEnvironment("HOME")) {
        return *home;
    }
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : fs::current_path();
}

constexpr char DraftExtension[] = ".tmp";

/// The process id keeps two copies of the game out of each other's half-written file.
fs::path DraftOf(const fs::path& file) {
    // For process 42, save.json is drafted as save.json.42.tmp.
    return fmt::format("{}.{}{}", file.string(), getpid(), DraftExtension);
}

/// While it exists, that process's drafts are whole, and must all take the place of their files.
fs::path CommitMark(pid_t writer) {
    return Files::DataFolder() / fmt::format("drafts.{}.commit", writer);
}

/// Of a draft or a commit mark; 0 for another file.
pid_t WriterOf(const fs::path& file) {
    // Both save.json.42.tmp and drafts.42.commit have .42 as the extension of their stem. If no
    // number follows the dot, the writer stays 0.
    const std::string id = file.stem().extension();
    pid_t writer = 0;
    if (!id.empty() && (file.extension() == DraftExtension || file.extension() == ".commit")) {
        std::from_chars(id.data() + 1, id.data() + id.size(), writer);
    }
    return writer;
}

struct StorageTrouble {
    bool hasHappened = false;
    bool isTold = false;
};

// Counts the open Together scopes, which may be nested, and holds the files whose finished drafts
// wait for the last one to end.
struct HeldBack {
    int scopes = 0;
    std::set<fs::path> files;
};

} // namespace

const fs::path& Files::DataFolder() {
    return Run::Current().Options().dataFolder;
}

fs::path Files::UserDataFolder(std::string_view application) {
    const std::optional<fs::path> chosen = FolderFromEnvironment("XDG_DATA_HOME");
    return (chosen ? *chosen : HomeFolder() / ".local/share") / application;
}

fs::path Files::ExecutableFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

std::optional<std::string> Files::Read(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    return OpenFile(file, O_RDONLY).ReadAll();
}

void Files::Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    const fs::path draft = DraftOf(file);
    // A new file, or a write outside a run, gets its name at once. Until a held-back draft is
    // renamed, Read still gives the old text.
    const bool isHeldBack = Run::Exists() && RunWide<HeldBack>().scopes > 0 && fs::is_regular_file(file);
    try {
        const OpenFile opened(draft, O_WRONLY | O_CREAT | O_TRUNC);
        opened.WriteAll(text);
        // The text must be on the disk before the rename, or a power cut could leave the name on
        // an incomplete file.
        opened.WaitForDisk();
        if (isHeldBack) {
            RunWide<HeldBack>().files.insert(file);
        } else {
            fs::rename(draft, file);
        }
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        if (isHeldBack) {
            // The draft of an earlier write in this scope is gone too, so the file must not wait
            // for a rename.
            RunWide<HeldBack>().files.erase(file);
        }
        throw;
    }
}

fs::path Files::BackupPath(const fs::path& file) {
    return fs::path(file) += ".backup";
}

void Files::WriteWithBackup(const fs::path& file, std::string_view text) {
    // If this throws, the backup is not touched and keeps its earlier text.
    Write(file, text);
    try {
        Write(BackupPath(file), text);
    } catch (const std::system_error&) {
        // The file itself is written, and the next write tries the backup again.
    }
}

void Files::Append(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(text);
}

fs::path Files::DamagedCopyPath(const fs::path& file, const std::optional<std::string>& text) {
    for (int number = 1;; ++number) {
        fs::path path = file;
        path += number == 1 ? ".damaged" : fmt::format(".damaged{}", number);
        std::error_code unknown;
        // With a text, a copy that already holds it will do, so the same damage is not kept twice.
        // Without one, the search goes on to a free name.
        if (!fs::exists(path, unknown) || (text && fs::is_regular_file(path, unknown) && Read(path) == text)) {
            return path;
        }
    }
}

void Files::KeepAsideAsDamaged(const fs::path& file) {
    fs::rename(file, DamagedCopyPath(file));
}

Files::Together::Together() {
    ++RunWide<HeldBack>().scopes;
}

Files::Together::~Together() {
    HeldBack& heldBack = RunWide<HeldBack>();
    if (--heldBack.scopes > 0 || heldBack.files.empty()) {
        return;
    }
    const fs::path mark = CommitMark(getpid());
    // The mark comes before the first rename: if the process dies halfway, Recover finds it and
    // renames the remaining drafts.
    Guarded([&] { OpenFile(mark, O_WRONLY | O_CREAT).WaitForDisk(); });
    for (const fs::path& file : std::exchange(heldBack.files, {})) {
        Guarded([&] { fs::rename(DraftOf(file), file); });
    }
    // A mark left behind would make Recover take later, half-written drafts of the same process id
    // for whole ones.
    unlink(mark.c_str());
}

void Files::ReportStorageTrouble() {
    RunWide<StorageTrouble>().hasHappened = true;
}

bool Files::HasStorageTrouble() {
    return RunWide<StorageTrouble>().hasHappened;
}

bool Files::TakeStorageTroubleToTell() {
    StorageTrouble& trouble = RunWide<StorageTrouble>();
    // Gives true at most once in a run, and isTold stays untouched until there is trouble.
    return trouble.hasHappened && !std::exchange(trouble.isTold, true);
}

void Files::Recover() {
    std::error_code noFolder;
    std::vector<fs::path> files(fs::directory_iterator(DataFolder(), noFolder), {});
    // The marks go last, so that a run that is killed in here leaves the same work to the next.
    std::ranges::partition(files, [](const fs::path& file) { return file.extension() == DraftExtension; });
    for (const fs::path& file : files) {
        const pid_t writer = WriterOf(file);
        if (writer <= 0) {
            continue;
        }
        const bool isDraft = file.extension() == DraftExtension;
        try {
            if (isDraft && fs::exists(CommitMark(writer))) {
                // Taking off .tmp and the process id leaves the file's own name: save.json.42.tmp
                // becomes save.json.
                fs::rename(file, file.parent_path() / file.stem().stem());
            } else if (!isDraft || writer == getpid() || kill(writer, 0) != 0) {
                // Signal 0 only asks whether the writer still runs, so unmarked drafts of another
                // running copy stay. A draft with this process's own id counts as left over, so
                // Recover must not run while writes are held back.
                fs::remove(file);
            }
        } catch (const fs::filesystem_error& failure) {
            // The game can go on without it: the file that the draft would have replaced is still there.
            Log::Warning("What an earlier run left in the data folder could not be cleared: {}", failure.what());
        }
    }
}

} // namespace Engine
