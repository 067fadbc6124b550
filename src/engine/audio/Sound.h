#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace Engine {

class Node;
class Object;
struct Reader;

/// Names a file of `content/audio`, such as "effects/drop". A field type; those below "music/" loop.
class SoundEvent {
public:
    SoundEvent() = default;
    explicit SoundEvent(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsMusic() const { return _name.starts_with("music/"); }

    void Read(const Node& node, const Reader& reader);

    explicit operator bool() const { return !_name.empty(); }
    auto operator<=>(const SoundEvent&) const = default;

private:
    std::string _name;
};

/// A handle to one playing of an event, on the run's real clock. It is valid from Create until it has been released
/// and has stopped; every call on one that is not valid does nothing.
class SoundInstance {
public:
    SoundInstance() = default;

    /// A stopped instance; for an empty event, one that is not valid.
    static SoundInstance Create(const SoundEvent& event);

    bool IsValid() const;
    /// Plays from the beginning, also when it is playing or fading out.
    void Start() const;
    /// Fades out, then stops.
    void Stop() const;
    /// Lets it be freed once it is stopped.
    void Release() const;

    bool IsPaused() const;
    void SetPaused(bool isPaused) const;
    float Volume() const;
    /// 1 is the file's own level; more amplifies.
    void SetVolume(float volume) const;
    float Pitch() const;
    /// A factor of the speed of playing.
    void SetPitch(float pitch) const;
    /// Every event has the parameters "Volume" and "Pitch", further factors that start at 1. Others do nothing.
    void SetParameter(std::string_view name, float value) const;

    bool operator==(const SoundInstance&) const = default;

private:
    friend class Mixer;

    explicit SoundInstance(int id) : _id(id) {}

    int _id = 0;
};

namespace Audio {

/// Plays the event through once. It fades out early when the object is destroyed.
void PlayOneShot(const SoundEvent& event, Ref<Object> attachedTo);

/// Raised each time an instance is started, whether or not anything can be heard.
Event<SoundEvent, SoundInstance>& Started();

/// A run is silent until it calls this, before its first sound. Without a device it stays so.
void OpenDevice();

constexpr int SampleRate = 44100;

/// Mixes into memory in place of a device, for Listen.
void OpenLoopback();
/// The next stretch of the loopback's mix: left and right samples in turn, full scale being 1.
std::vector<float> Listen(float seconds);

} // namespace Audio

} // namespace Engine
