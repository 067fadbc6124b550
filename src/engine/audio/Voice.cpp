#include "engine/audio/Voice.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {

namespace {

// A second and a half ahead, which outlasts any scene load, but decoded so few at a time that no frame feels it.
constexpr int StreamBuffers = 16;
constexpr std::size_t FramesPerBuffer = 4096;
constexpr int MostBuffersPerFeed = 4;

} // namespace

Voice::Voice(Output& output, const SoundEvent& event, bool loops) : _loops(loops) {
    unsigned effect = 0;
    if (event.IsMusic()) {
        _stream.emplace(event);
        _streamBuffers.resize(StreamBuffers);
        alGenBuffers(StreamBuffers, _streamBuffers.data());
        _spareBuffers = _streamBuffers;
    } else {
        effect = output.BufferOf(event);
    }
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(effect));
    alSourcef(_source, AL_MAX_GAIN, GreatestGain);
    // Left goes to left and right to right, at the level of the file.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Feed();
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

int Voice::Get(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

bool Voice::IsSounding() const {
    return Get(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Set(float gain, float pitch, bool isPaused) {
    alSourcef(_source, AL_GAIN, std::min(gain, GreatestGain));
    alSourcef(_source, AL_PITCH, pitch);
    const int state = Get(AL_SOURCE_STATE);
    if (isPaused) {
        alSourcePause(_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(_source);
    }
}

void Voice::Feed() {
    if (!_stream) {
        return;
    }
    // Read first: a stopped source counts whatever is queued on it as played.
    const bool hasRunDry = Get(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    }
    for (int fed = 0; fed < MostBuffersPerFeed && !_spareBuffers.empty(); ++fed) {
        std::vector<std::int16_t> samples = _stream->Read(FramesPerBuffer);
        if (samples.empty() && _loops) {
            _stream->Rewind();
            samples = _stream->Read(FramesPerBuffer);
        }
        if (samples.empty()) {
            break;
        }
        Output::Fill(_spareBuffers.back(), samples, _stream->SampleRate());
        alSourceQueueBuffers(_source, 1, &_spareBuffers.back());
        _spareBuffers.pop_back();
    }
    if (hasRunDry) {
        alSourceRewind(_source);
    }
}

} // namespace Engine
