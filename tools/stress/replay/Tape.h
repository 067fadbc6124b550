#pragma once

#include <bitset>
#include <filesystem>
#include <vector>

#include "engine/platform/Input.h"

namespace Tarnwick::Brennova::Stress {

/// All that the game was given in one frame, and what it made of it.
struct Take {
    bool followsRestart = false;
    float seconds = 0;
    std::optional<Engine::Touch> touch;
    std::bitset<static_cast<std::size_t>(Engine::Key::Space) + 1> keysHeld;
    /// Of the scene now and then; in the last frame, of the saves and the analytics.
    std::size_t digest = 0;

    void ReadInput();
    void QueueInput() const;
};

using Tape = std::vector<Take>;

/// The file is good for this build alone.
void WriteTape(const std::filesystem::path& file, const Tape& tape);
Tape ReadTape(const std::filesystem::path& file);

/// Of every object's name, place and text, every unit's hit points, and the game's clock.
std::size_t SceneDigest();
/// Of every file in the folder.
std::size_t FolderDigest(const std::filesystem::path& folder);

} // namespace Tarnwick::Brennova::Stress
