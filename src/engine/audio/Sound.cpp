/*
 * Turns sound handles into work for the run's Mixer. A SoundInstance holds just an id, which Find
 * looks up anew for each read or change; so a handle may outlive its playing, and then reads give
 * zero and changes are dropped. SoundEvent::Read tests at once that a named file exists, but
 * leaves opening it to a later check.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

Playback* Find(SoundInstance instance) {
    return RunWide<Mixer>().Find(instance);
}

template <class T> T ValueOf(SoundInstance instance, T Playback::*value) {
    const Playback* playback = Find(instance);
    return playback ? playback->*value : T{};
}

template <class T> void Change(SoundInstance instance, T Playback::*value, T to) {
    if (Playback* playback = Find(instance)) {
        // Negative values become zero, so SetVolume(-0.5) stores 0; for a bool, the maximum with
        // false is the value itself.
        playback->*value = std::max(T{}, to);
        playback->Apply();
    }
}

} // namespace

void SoundEvent::Read(const Node& node, const Reader& reader) {
    _name = node.IsNull() ? "" : node.Text();
    if (node.IsNull()) {
        return;
    }
    // The name is tested first, since PathOf would join one with '..' to a file outside the audio
    // folder.
    if (!IsPlainPath(_name) || !std::filesystem::is_regular_file(SoundFile::PathOf(*this))) {
        reader.Fail(node, fmt::format("no sound '{0}': expected the file 'audio/{0}.ogg'", _name));
    }
    // Event and node are captured by copy, as the check runs after this call has returned. Opening
    // the file is the whole check: the constructor throws on a bad one.
    Content::Current().CheckLater(
        [event = *this, node] { CheckAt(node, "SoundEvent", [&] { const SoundFile opened(event); }); });
}

SoundInstance SoundInstance::Create(const SoundEvent& event) {
    return RunWide<Mixer>().Create(event);
}

bool SoundInstance::IsValid() const {
    return Find(*this) != nullptr;
}

void SoundInstance::Start() const {
    RunWide<Mixer>().Start(*this);
}

void SoundInstance::Stop() const {
    if (Playback* playback = Find(*this)) {
        playback->FadeOut();
    }
}

void SoundInstance::Release() const {
    Change(*this, &Playback::isReleased, true);
}

bool SoundInstance::IsPaused() const {
    return ValueOf(*this, &Playback::isPaused);
}

void SoundInstance::SetPaused(bool isPaused) const {
    Change(*this, &Playback::isPaused, isPaused);
}

float SoundInstance::Volume() const {
    return ValueOf(*this, &Playback::volume);
}

void SoundInstance::SetVolume(float volume) const {
    Change(*this, &Playback::volume, volume);
}

float SoundInstance::Pitch() const {
    return ValueOf(*this, &Playback::pitch);
}

void SoundInstance::SetPitch(float pitch) const {
    Change(*this, &Playback::pitch, pitch);
}

// Kept apart from the values of SetVolume and SetPitch, so neither overwrites the other.
void SoundInstance::SetParameter(std::string_view name, float value) const {
    if (name == "Volume") {
        Change(*this, &Playback::volumeParameter, value);
    } else if (name == "Pitch") {
        Change(*this, &Playback::pitchParameter, value);
    }
}

void Audio::PlayOneShot(const SoundEvent& event, Ref<Object> attachedTo) {
    const SoundInstance instance = SoundInstance::Create(event);
    if (Playback* playback = Find(instance)) {
        playback->loops = false;
        playback->owner = attachedTo ? Owner(attachedTo) : Owner::WholeRun();
    }
    // Started before it is released: a new instance is stopped, and one both released and stopped
    // is no longer valid.
    instance.Start();
    instance.Release();
}

Event<SoundEvent, SoundInstance>& Audio::Started() {
    return RunWide<Mixer>().Started;
}

void Audio::OpenDevice() {
    RunWide<Mixer>().Open(&Output::OpenDevice);
}

void Audio::OpenLoopback() {
    RunWide<Mixer>().Open(&Output::OpenLoopback);
}

std::vector<float> Audio::Listen(float seconds) {
    Output* output = RunWide<Mixer>().GetOutput();
    if (!output) {
        throw std::logic_error("There is no loopback to listen to");
    }
    // Counts frames of two samples: 0.5 seconds are 22050 frames, so 44100 floats.
    return output->Render(RoundToInt(seconds * SampleRate));
}

} // namespace Engine
