/*
 * Decodes an Ogg Vorbis file into 16-bit stereo through libvorbisfile. The constructor opens and
 * checks the file, each Read goes on from where the last one ended, and Rewind returns to the
 * start.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/scene/Run.h"

namespace Engine {

std::filesystem::path SoundFile::PathOf(const SoundEvent& event) {
    return Run::Current().Options().contentFolder / "audio" / (event.Name() + ".ogg");
}

SoundFile::SoundFile(const SoundEvent& event) : _file(new OggVorbis_File{}) {
    // The order matters: ov_info has a stream to describe only once ov_fopen has succeeded. When
    // this throws, _file is already built, so Closer still runs.
    if (ov_fopen(PathOf(event).c_str(), _file.get()) != 0 || ov_info(_file.get(), -1)->channels > 2 ||
        ov_pcm_total(_file.get(), -1) <= 0) {
        throw std::runtime_error(fmt::format("'audio/{}.ogg' is not a mono or stereo Ogg Vorbis file", event.Name()));
    }
}

void SoundFile::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

int SoundFile::SampleRate() const {
    return static_cast<int>(ov_info(_file.get(), -1)->rate);
}

std::size_t SoundFile::FrameCount() const {
    return ov_pcm_total(_file.get(), -1);
}

std::vector<std::int16_t> SoundFile::Read(std::size_t frames) {
    const auto toSample = [](float level) { return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * 32767); };
    std::vector<std::int16_t> samples;
    samples.reserve(frames * 2);
    while (samples.size() < frames * 2) {
        float** channels = nullptr;
        // May give fewer frames than asked, hence the loop: with 1024 of 4096 read, samples holds
        // 2048 values and 3072 frames are asked for.
        const long count =
            ov_read_float(_file.get(), &channels, static_cast<int>(frames - samples.size() / 2), nullptr);
        if (count <= 0) {
            break;
        }
        const float* left = channels[0];
        // Index 0 again for mono, so both sides get the same samples.
        const float* right = channels[ov_info(_file.get(), -1)->channels - 1];
        for (long i = 0; i < count; ++i) {
            samples.push_back(toSample(left[i]));
            samples.push_back(toSample(right[i]));
        }
    }
    return samples;
}

void SoundFile::Rewind() {
    ov_pcm_seek(_file.get(), 0);
}

} // namespace Engine
