#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"

struct OggVorbis_File;

namespace Engine {

/// An event's Ogg Vorbis file, open for decoding.
class SoundFile {
public:
    static std::filesystem::path PathOf(const SoundEvent& event);

    /// Throws when the file is not mono or stereo Ogg Vorbis.
    explicit SoundFile(const SoundEvent& event);

    int SampleRate() const;
    std::size_t FrameCount() const;
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate(); }

    /// The next frames, always as left and right in turn; fewer at the end of the file.
    std::vector<std::int16_t> Read(std::size_t frames);
    void Rewind();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> _file;
};

} // namespace Engine
