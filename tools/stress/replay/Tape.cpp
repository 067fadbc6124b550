/*
 * Captures the input of single frames and queues it again, and boils the scene or a folder down to
 * one number, so that two runs can be compared. A tape goes to disk as the plain memory of its
 * takes, with no header, and is read back by the same layout.
 */
#include "stress/replay/Tape.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "playtest/Sight.h"
#include "units/unit/UnitBehaviour.h"

namespace Tarnwick::Brennova::Stress {

namespace {

// The tape functions copy takes as raw bytes, which a member that owns memory would break.
static_assert(std::is_trivially_copyable_v<Take>);

// Order counts: from 0, the hashes 1 then 2 give 1000005, but 2 then 1 give 2000007.
template <class... Values> void Mix(std::size_t& digest, const Values&... values) {
    ((digest = digest * 1'000'003 + std::hash<Values>()(values)), ...);
}

} // namespace

void Take::ReadInput() {
    touch = Input::CurrentTouch();
    for (std::size_t key = 0; key < keysHeld.size(); ++key) {
        keysHeld[key] = Input::KeyHeld(static_cast<Key>(key));
    }
}

void Take::QueueInput() const {
    if (touch) {
        (touch->phase == TouchPhase::Began ? InputQueue::TouchDown : InputQueue::TouchMove)(touch->position);
        if (touch->phase == TouchPhase::Ended) {
            InputQueue::TouchUp();
        }
    }
    // Each key is set one way or the other, so none stays held from the frame before.
    for (std::size_t key = 0; key < keysHeld.size(); ++key) {
        (keysHeld[key] ? InputQueue::PressKey : InputQueue::ReleaseKey)(static_cast<Key>(key));
    }
}

void WriteTape(const std::filesystem::path& file, const Tape& tape) {
    Files::Write(file, {reinterpret_cast<const char*>(tape.data()), tape.size() * sizeof(Take)});
}

Tape ReadTape(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file).value();
    Tape tape(bytes.size() / sizeof(Take));
    std::memcpy(static_cast<void*>(tape.data()), bytes.data(), tape.size() * sizeof(Take));
    return tape;
}

std::size_t SceneDigest() {
    std::size_t digest = 0;
    Mix(digest, Time::Now(), Time::Speed());
    for (const Ref<Object>& object : Sight::ActiveObjects()) {
        const Vec2 place = object->Position();
        Mix(digest, object->Name(), object->InstanceId(), place.x, place.y, object->Rotation(), object->Scale().x);
        if (const auto label = object->Get<Label>()) {
            Mix(digest, label->text);
        } else if (const auto unit = object->Get<UnitBehaviour>()) {
            Mix(digest, unit->HP());
        }
    }
    return digest;
}

std::size_t FolderDigest(const std::filesystem::path& folder) {
    std::size_t sum = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::size_t digest = 0;
        Mix(digest, entry.path().filename().string(), Files::Read(entry.path()).value());
        // A directory is listed in no specified order, so the file digests are added up, which
        // gives the same sum in any order.
        sum += digest;
    }
    return sum;
}

} // namespace Tarnwick::Brennova::Stress
