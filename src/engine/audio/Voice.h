#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Output.h"
#include "engine/audio/SoundFile.h"

namespace Engine {

/// One event sounding on an output. An effect plays from memory; music is decoded a little ahead as it plays.
class Voice {
public:
    static constexpr float GreatestGain = 8;

    Voice(Output& output, const SoundEvent& event, bool loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// The first call that is not paused starts it.
    void Set(float gain, float pitch, bool isPaused);
    /// Keeps music supplied; to be called every frame.
    void Feed();
    bool IsSounding() const;

private:
    int Get(int property) const;

    unsigned _source = 0;
    std::optional<SoundFile> _stream;
    std::vector<unsigned> _streamBuffers;
    std::vector<unsigned> _spareBuffers;
    bool _loops;
};

} // namespace Engine
