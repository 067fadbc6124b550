/*
 * Passes the stored switches, or a single key to play, on to the sound service.
 */
#include "core/sound/SoundComponents.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova {

void SoundSettingsInitializer::OnCreate() {
    // Without a service nothing is applied and the component stays in place.
    if (const auto sounds = SoundManager::Instance()) {
        sounds->MuteAllSounds(!IsMusicOn(), true);
        sounds->MuteAllSounds(!IsSfxOn(), false);
        Remove();
    }
}

void SoundEmitter::Play() {
    SoundManager::TryPlay(key);
}

} // namespace Tarnwick::Brennova
