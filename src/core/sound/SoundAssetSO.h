#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/audio/Sound.h"

namespace Tarnwick::Brennova {

/// One entry of the sound table.
class SoundAssetSO final : public Asset {
public:
    std::string SoundKey;
    float Volume = 1;
    float Pitch = 1;
    Engine::SoundEvent SoundEvent;
    /// Whether the music switch mutes it, or that of the effects.
    bool Music = false;

    void Describe(Fields& fields) override;
    void Check() const override;
};

/// The sound table. Where a key is repeated, its first entry holds.
class SceneSoundAssetSO final : public Asset {
public:
    std::vector<SoundAssetSO*> AssetList;

    void Describe(Fields& fields) override { fields("AssetList", AssetList); }
};

} // namespace Tarnwick::Brennova
