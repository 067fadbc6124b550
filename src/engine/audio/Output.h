#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"

namespace Engine {

/// Where voices are heard: the sound device, or memory. A soft limiter keeps their sum within full scale.
class Output {
public:
    /// Null when there is none.
    static std::unique_ptr<Output> OpenDevice();
    static std::unique_ptr<Output> OpenLoopback();

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    /// The buffer that holds the whole of an effect, decoded when it is first asked for.
    unsigned BufferOf(const SoundEvent& event);
    static void Fill(unsigned buffer, const std::vector<std::int16_t>& samples, int sampleRate);
    /// Mixes the next frames of a loopback.
    std::vector<float> Render(int frames);

private:
    struct Device;

    static std::unique_ptr<Output> Using(std::unique_ptr<Device> device);
    explicit Output(std::unique_ptr<Device> device);

    std::unique_ptr<Device> _device;
    std::map<SoundEvent, unsigned> _buffers;
};

} // namespace Engine
