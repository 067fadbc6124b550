/*
 * Runs sound instances on the real-time clock, with a voice attached only where there is an
 * output. Create registers a playback under an id, Start sets it going, and Update moves each one
 * that is not stopped. A playback that stops hands its voice to _tails, and stays startable until
 * it is released.
 */
#include "engine/audio/Mixer.h"

#include <tuple>

#include "engine/scene/Time.h"

namespace Engine {

void Playback::Apply() const {
    if (voice) {
        // A speed of 0 is passed on as a pause; the position stands still then too.
        voice->Set(volume * volumeParameter * fade, Speed(), isPaused || Speed() == 0);
    }
}

void Playback::FadeOut() {
    if (state == State::Playing) {
        state = State::FadingOut;
    }
}

void Mixer::Open(std::unique_ptr<Output> (*open)()) {
    if (!_output) {
        _output = open();
    }
}

// The 0 is stored before the file is read. If reading fails it stays, so the file is not tried
// again and Create gives an empty instance.
double Mixer::LengthOf(const SoundEvent& event) {
    const auto [entry, isNew] = _lengths.try_emplace(event, 0);
    if (isNew) {
        Guarded([&] { entry->second = SoundFile(event).Seconds(); });
    }
    return entry->second;
}

SoundInstance Mixer::Create(const SoundEvent& event) {
    const double length = event ? LengthOf(event) : 0;
    if (length == 0) {
        return {};
    }
    _playbacks.emplace(++_lastId, Playback{event, length, event.IsMusic()});
    return SoundInstance(_lastId);
}

Playback* Mixer::Find(SoundInstance instance) {
    const auto found = _playbacks.find(instance._id);
    return found == _playbacks.end() ? nullptr : &found->second;
}

void Mixer::Start(SoundInstance instance) {
    Playback* playback = Find(instance);
    if (!playback) {
        return;
    }
    // Stops an earlier playing of the same instance first, so that MakeRoom does not count it.
    // This also sets the fade to 0, hence the reset below.
    Cut(*playback);
    MakeRoom();
    playback->state = Playback::State::Playing;
    playback->position = 0;
    playback->fade = 1;
    playback->startOrder = ++_starts;
    if (_output) {
        Guarded([&] { playback->voice = std::make_unique<Voice>(*_output, playback->event, playback->loops); });
    }
    playback->Apply();
    Started.Raise(playback->event, instance);
}

// Effects sort before loops, then by age: with a loop started 1st and effects 5th and 9th, the 5th
// goes.
void Mixer::MakeRoom() {
    int playing = 0;
    Playback* oldest = nullptr;
    for (auto& [id, playback] : _playbacks) {
        if (playback.state != Playback::State::Stopped) {
            ++playing;
            if (!oldest ||
                std::tie(playback.loops, playback.startOrder) < std::tie(oldest->loops, oldest->startOrder)) {
                oldest = &playback;
            }
        }
    }
    if (playing >= MostVoices) {
        Cut(*oldest);
    }
}

// Silences the voice before it joins the tails. A sound that reaches its end goes straight to
// Finish instead, so its last samples are still heard.
void Mixer::Cut(Playback& playback) {
    playback.fade = 0;
    playback.Apply();
    Finish(playback);
}

void Mixer::Finish(Playback& playback) {
    playback.state = Playback::State::Stopped;
    // A null voice must not get into the tails, as Update dereferences each one.
    if (playback.voice) {
        _tails.push_back(std::move(playback.voice));
    }
    if (_tails.size() > MostVoices) {
        _tails.pop_front();
    }
}

void Mixer::Advance(Playback& playback, float seconds) {
    if (!playback.owner.IsAlive()) {
        playback.FadeOut();
    }
    if (playback.state == Playback::State::FadingOut) {
        // Goes on during a pause, unlike the position. A step of 0.1 seconds takes off 0.25.
        playback.fade -= seconds / FadeSeconds;
    }
    if (!playback.isPaused) {
        playback.position += seconds * playback.Speed();
    }

    if (playback.fade <= 0) {
        Cut(playback);
    } else if (!playback.loops && playback.position >= playback.length) {
        Finish(playback);
    } else if (playback.voice) {
        playback.voice->Feed();
        playback.Apply();
    }
}

void Mixer::Update() {
    std::erase_if(_tails, [](const auto& voice) { return !voice->IsSounding(); });
    for (auto& [id, playback] : _playbacks) {
        if (playback.state != Playback::State::Stopped) {
            Advance(playback, Time::Delta(TimeBase::Real));
        }
    }
    // Erased only after the loop, which is still walking the map.
    std::erase_if(_playbacks, [](const auto& entry) {
        return entry.second.isReleased && entry.second.state == Playback::State::Stopped;
    });
}

} // namespace Engine
