#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/audio/Voice.h"

namespace Engine {

/// The state of one sound instance.
struct Playback {
    enum class State { Stopped, Playing, FadingOut };

    SoundEvent event;
    double length = 0;
    bool loops = false;
    /// It fades out when this ends.
    Owner owner = Owner::WholeRun();

    float volume = 1;
    float pitch = 1;
    float volumeParameter = 1;
    float pitchParameter = 1;
    bool isPaused = false;
    bool isReleased = false;

    State state = State::Stopped;
    double position = 0;
    float fade = 1;
    std::uint64_t startOrder = 0;
    /// Null while it is stopped, and in a silent run.
    std::unique_ptr<Voice> voice;

    float Speed() const { return pitch * pitchParameter; }
    /// Lets the voice follow the values above.
    void Apply() const;
    void FadeOut();
};

/// Keeps the run's sound instances. They live by the run's clock and never by what the output has played, so a silent
/// run behaves exactly as one that is heard.
class Mixer {
public:
    /// One more takes the place of the oldest effect.
    static constexpr int MostVoices = 48;
    static constexpr float FadeSeconds = 0.4f;

    Event<SoundEvent, SoundInstance> Started;

    /// A run keeps the first output that it gets.
    void Open(std::unique_ptr<Output> (*open)());
    Output* GetOutput() const { return _output.get(); }

    SoundInstance Create(const SoundEvent& event);
    /// Null for an instance that is not valid.
    Playback* Find(SoundInstance instance);
    void Start(SoundInstance instance);
    void Update();

private:
    double LengthOf(const SoundEvent& event);
    void Advance(Playback& playback, float seconds);
    void MakeRoom();
    void Cut(Playback& playback);
    void Finish(Playback& playback);

    std::unique_ptr<Output> _output;
    std::map<int, Playback> _playbacks;
    /// The voices of stopped instances. The output lags behind the clock, and ending them at once would click.
    std::deque<std::unique_ptr<Voice>> _tails;
    std::map<SoundEvent, double> _lengths;
    int _lastId = 0;
    std::uint64_t _starts = 0;
};

} // namespace Engine
