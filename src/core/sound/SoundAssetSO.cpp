/*
 * Lists an entry's fields and rejects a volume or pitch outside 0 to 2.
 */
#include "core/sound/SoundAssetSO.h"

namespace Tarnwick::Brennova {

void SoundAssetSO::Describe(Fields& fields) {
    fields("SoundKey", SoundKey)("Volume", Volume)("Pitch", Pitch)("SoundEvent", SoundEvent)("Music", Music);
}

void SoundAssetSO::Check() const {
    // One test covers both fields: Volume 1 with Pitch 2.5 has a maximum of 2.5 and throws.
    if (std::min(Volume, Pitch) < 0 || std::max(Volume, Pitch) > 2) {
        throw std::invalid_argument("Volume and Pitch run from 0 to 2");
    }
}

} // namespace Tarnwick::Brennova
