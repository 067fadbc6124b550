#pragma once

#include <chrono>
#include <filesystem>

namespace Tarnwick::Brennova::Stress {

/// Sees another process save, from its own making on.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& folder);
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch();

    /// Returns as soon as that many files have been begun or put in place, or when the time is up.
    void Await(int steps, std::chrono::milliseconds most) const;

private:
    int _events;
};

} // namespace Tarnwick::Brennova::Stress
