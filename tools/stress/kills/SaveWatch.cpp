/*
 * Counts the files created in or moved into one folder, through an inotify queue that fills from
 * construction on, so that saves begun before Await is called still count.
 */
#include "stress/kills/SaveWatch.h"

#include <array>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

SaveWatch::SaveWatch(const std::filesystem::path& folder) : _events(inotify_init1(IN_CLOEXEC)) {
    Require(inotify_add_watch(_events, folder.c_str(), IN_CREATE | IN_MOVED_TO) >= 0, "Cannot watch {}",
            folder.string());
}

SaveWatch::~SaveWatch() {
    close(_events);
}

void SaveWatch::Await(int steps, std::chrono::milliseconds most) const {
    using namespace std::chrono;
    const auto end = steady_clock::now() + most;
    pollfd watched{_events, POLLIN};
    while (steps > 0) {
        // Each wait gets only what is left of the one deadline, so a trickle of events cannot
        // stretch it.
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) {
            return;
        }
        alignas(inotify_event) std::array<char, 4096> block;
        const ssize_t size = read(_events, block.data(), block.size());
        for (ssize_t at = 0; at < size; --steps) {
            // An event is a fixed header plus len bytes of name, so the next one starts after
            // both.
            at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(&block[at])->len);
        }
    }
}

} // namespace Tarnwick::Brennova::Stress
