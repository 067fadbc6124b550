/*
 * Starts clips by name and leaves the playing itself to ClipDriver. A name is looked up in the
 * map, and the clip found goes to StartClip unless it is the one that is playing. Play
 * dereferences what it finds without a test, so it relies on Check having refused empty entries.
 */
#include "engine/animation/ClipPlayer.h"

#include <ranges>

#include "engine/content/Calls.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", clips)("playOnEnable", playOnEnable);
}

void ClipPlayer::Expose(Actions& actions) {
    // Play is overloaded, so the cast picks the version that takes a name.
    actions("Play", this, static_cast<void (ClipPlayer::*)(const std::string&)>(&ClipPlayer::Play));
}

void ClipPlayer::Check() const {
    for (const auto& [name, clip] : clips) {
        if (!clip) {
            throw std::invalid_argument(fmt::format("expected a clip for '{}'", name));
        }
    }
    if (!playOnEnable.empty() && !HasClip(playOnEnable)) {
        throw std::invalid_argument(fmt::format("no clip '{}', expected one of its clips", playOnEnable));
    }
    ClipDriver::Check();
}

void ClipPlayer::Play(const std::string& name) {
    if (HasClip(name)) {
        Play(*clips.at(name));
    } else {
        Log::Error("ClipPlayer on {}: no clip '{}'", GetObject()->Path(), name);
    }
}

void ClipPlayer::Play(const AnimationClip& clip) {
    if (PlayingClip() != &clip) {
        StartClip(clip);
    }
}

std::vector<const AnimationClip*> ClipPlayer::Clips() const {
    const auto all = clips | std::views::values;
    return {all.begin(), all.end()};
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    // A clip asked for while the object was hidden is already waiting here, and playOnEnable must
    // not replace it.
    if (!IsPlaying() && !playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

} // namespace Engine
