/*
 * Opens OpenAL either on the default device or as a loopback that renders into memory, and keeps
 * one buffer for each sound event. Both ways go through Using, which gives null when no context
 * came about. The buffer calls work on the current context, which Device sets up and takes down.
 */
#include "engine/audio/Output.h"

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/SoundFile.h"

namespace Engine {

namespace {

/// Discards standard error while it lives: each driver that finds no hardware complains there at length.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietErrors() {
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error.
    int _kept = dup(STDERR_FILENO);
};

} // namespace

struct Output::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened) {
        // The list is pairs closed by a 0, so the caller's attributes have to come before these.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = handle ? alcCreateContext(handle, attributes.data()) : nullptr;
        alcMakeContextCurrent(context);
    }

    ~Device() {
        if (context) {
            // A context must not be current when it is destroyed, and has to go before its device
            // is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) {
            alcCloseDevice(handle);
        }
    }

    ALCdevice* handle;
    ALCcontext* context;
};

std::unique_ptr<Output> Output::OpenDevice() {
    const QuietErrors quiet;
    return Using(std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{}));
}

std::unique_ptr<Output> Output::OpenLoopback() {
    const QuietErrors quiet;
    return Using(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr),
                                 std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::SampleRate}));
}

std::unique_ptr<Output> Output::Using(std::unique_ptr<Device> device) {
    // Without a context, the Device is destroyed on return and closes its handle.
    return std::unique_ptr<Output>(device->context ? new Output(std::move(device)) : nullptr);
}

Output::Output(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Runs while _device still exists, as deleting needs its context. OpenAL refuses to delete a
// buffer that a source still uses; Mixer declares its output before its voices, so they are
// destroyed first.
Output::~Output() {
    for (const auto& [event, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

unsigned Output::BufferOf(const SoundEvent& event) {
    if (!_buffers.contains(event)) {
        // Opened before the map gets an entry, so an event whose file throws here is tried again
        // next time.
        SoundFile file(event);
        alGenBuffers(1, &_buffers[event]);
        Fill(_buffers[event], file.Read(file.FrameCount()), file.SampleRate());
    }
    return _buffers[event];
}

void Output::Fill(unsigned buffer, const std::vector<std::int16_t>& samples, int sampleRate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 sampleRate);
}

// Works only on a loopback device, whose stereo floats set the size: 480 frames give 960 values.
std::vector<float> Output::Render(int frames) {
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(_device->handle, samples.data(), frames);
    return samples;
}

} // namespace Engine
