/*
 * Keeps each switch in the preferences as 1 or 0 and passes a change straight on to the sound
 * service. Reads go back to the preferences each time, so no copy is held here.
 */
#include "core/sound/SettingsRepo.h"

#include "core/sound/SoundManager.h"
#include "engine/platform/Preferences.h"

namespace Tarnwick::Brennova::Account::Settings {

namespace {

// The preference is written even when there is no sound service. The service takes a mute, hence
// the inversion: isOn false gives MuteAllSounds(true, isMusic).
void Switch(const std::string& key, bool isOn, bool isMusic) {
    Preferences::SetInt(key, isOn ? 1 : 0);
    if (const auto sounds = SoundManager::Instance()) {
        sounds->MuteAllSounds(!isOn, isMusic);
    }
}

} // namespace

bool SettingsRepo::IsMusicOn() const {
    return Preferences::GetInt(musicSettingKey, 1) != 0;
}

bool SettingsRepo::IsSfxOn() const {
    return Preferences::GetInt(sfxSettingKey, 1) != 0;
}

void SettingsRepo::SetMusicOn(bool musicOn) {
    Switch(musicSettingKey, musicOn, true);
}

void SettingsRepo::SetSfxOn(bool sfxOn) {
    Switch(sfxSettingKey, sfxOn, false);
}

void SettingsRepo::Describe(Fields& fields) {
    fields("musicSettingKey", musicSettingKey)("sfxSettingKey", sfxSettingKey);
}

} // namespace Tarnwick::Brennova::Account::Settings
