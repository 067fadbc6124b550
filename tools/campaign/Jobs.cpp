/*
 * Spreads playthroughs over forked processes and collects their records through files. Each child
 * plays one job, writes its records to a file named after the job's number and leaves; the parent
 * reads the files in the order of the jobs once all children have ended. After a failure no new
 * job starts, but the running children are still waited for before the exception.
 */
#include "campaign/Jobs.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "playtest/TemporaryFolder.h"

namespace Tarnwick::Brennova::Campaign {

namespace {

// The records travel as raw bytes. A member such as a string would arrive as a pointer into
// another process's memory.
static_assert(std::is_trivially_copyable_v<WaveRecord>);

/// Leaves without running destructors, since all that it has inherited is still its parent's.
[[noreturn]] void PlayAndLeave(const std::function<Playthrough()>& play, const std::filesystem::path& result) {
    try {
        const Playthrough played = play();
        std::ofstream file(result, std::ios::binary);
        file.write(reinterpret_cast<const char*>(played.data()), std::ssize(std::as_bytes(std::span(played))));
        // _Exit does not flush streams, so this must be done here; it also reveals a failed write.
        std::_Exit(file.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
}

Playthrough ReadResult(const std::filesystem::path& result) {
    Playthrough played(std::filesystem::file_size(result) / sizeof(WaveRecord));
    std::ifstream file(result, std::ios::binary);
    file.read(reinterpret_cast<char*>(played.data()), std::ssize(std::as_bytes(std::span(played))));
    return played;
}

} // namespace

std::vector<Playthrough> PlayInProcesses(int count, int atOnce, const std::function<Playthrough(int)>& play) {
    const TemporaryFolder folder;
    const auto resultOf = [&](int job) { return folder.Path() / std::to_string(job); };
    bool hasFailed = false;
    for (int started = 0, running = 0; running > 0 || (started < count && !hasFailed);) {
        if (started < count && running < atOnce && !hasFailed) {
            const pid_t child = fork();
            if (child == 0) {
                PlayAndLeave([&] { return play(started); }, resultOf(started));
            }
            hasFailed = child < 0;
            running += hasFailed ? 0 : 1;
            ++started;
        } else {
            int status = 0;
            // The status is nonzero both for a failing exit code and for a child killed by a
            // signal.
            hasFailed |= wait(&status) < 0 || status != 0;
            --running;
        }
    }
    if (hasFailed) {
        throw std::runtime_error("A seed could not be played");
    }

    std::vector<Playthrough> results;
    for (int job = 0; job < count; ++job) {
        results.push_back(ReadResult(resultOf(job)));
    }
    return results;
}

} // namespace Tarnwick::Brennova::Campaign
