/*
 * Starts the menu music and plays the panel switch sound, both through the SoundManager. The
 * emitter listens to its toggles only while it is enabled.
 */
#include "meta/widgets/MenuSounds.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Main::UI {

void MainScreenMusicPlayer::OnStart() {
    if (const Ref<SoundManager> sound = SoundManager::Instance(); sound && !sound->CheckSoundIsPlaying(musicKey)) {
        sound->PlayMusicItem(musicKey);
    }
}

void PanelSwitchSoundEmitter::OnEnable() {
    for (const Ref<Toggle>& toggle : toggles) {
        toggle->ValueChanged.Subscribe(this, &PanelSwitchSoundEmitter::OnValueChanged);
    }
}

void PanelSwitchSoundEmitter::OnDisable() {
    for (const Ref<Toggle>& toggle : toggles) {
        // A toggle may already be gone when this is disabled.
        if (toggle) {
            toggle->ValueChanged.Unsubscribe(this);
        }
    }
}

void PanelSwitchSoundEmitter::OnValueChanged(bool isOn) {
    // A toggle going off reports here too, and stays silent.
    if (isOn) {
        SoundManager::TryPlay(soundKey);
    }
}

} // namespace Tarnwick::Brennova::Main::UI
