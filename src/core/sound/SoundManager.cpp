/*
 * Looks a key up in the sound table, takes an instance of the entry's event, sets its pitch and
 * volume and starts it. eventList tracks instances by event, not by key, so entries that share an
 * event share an instance. Stopping, pausing, muting and pitch changes reach sounds through that
 * map, which independent and one-shot sounds never enter. Mute and pitch are also kept in the
 * multipliers, so that table sounds started later follow them.
 */
#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova {

namespace {

void FadeOut(SoundInstance instance) {
    instance.Stop();
    instance.Release();
}

} // namespace

// The other methods use soundAsset without a null test, so they depend on it being set.
void SoundManager::Check() const {
    if (!soundAsset) {
        throw std::invalid_argument("soundAsset is not set");
    }
}

void SoundManager::OnCreate() {
    // A second manager has had its object destroyed by ClaimInstance, so it must not go on to keep
    // that object across scenes.
    if (!ClaimInstance()) {
        return;
    }
    GetObject()->KeepAcrossScenes();
    if (!soundAsset->AssetList.empty()) {
        // Wakes the mixer before the first sound is due.
        SoundInstance::Create(soundAsset->AssetList.front()->SoundEvent);
    }
}

void SoundManager::TryPlay(std::string_view soundKey) {
    if (const auto manager = Instance()) {
        manager->PlaySoundItem(soundKey);
    }
}

void SoundManager::PlaySoundItem(std::string_view soundKey) {
    if (const SoundAssetSO* sound = Find(soundKey)) {
        Play(*sound, Track(*sound));
    }
}

void SoundManager::PlaySoundItemByParameter(std::string_view soundKey, std::string_view parameterId,
                                            float parameterValue) {
    if (const SoundAssetSO* sound = Find(soundKey)) {
        const SoundInstance instance = Track(*sound);
        // Set before Play, so that the sound starts with the parameter already in place.
        instance.SetParameter(parameterId, parameterValue);
        Play(*sound, instance);
    }
}

void SoundManager::PlayIndependentSoundItem(std::string_view soundKey) {
    if (const SoundAssetSO* sound = Find(soundKey)) {
        Play(*sound, SoundInstance::Create(sound->SoundEvent));
    }
}

void SoundManager::PlayMusicItem(std::string_view soundKey) {
    const auto& table = soundAsset->AssetList;
    const auto music = std::ranges::find_if(
        table, [&](const SoundAssetSO* sound) { return sound->Music && sound->SoundKey == soundKey; });
    // An unknown key, or one whose entry is not music, returns before anything is stopped, so the
    // present music plays on.
    if (music == table.end()) {
        return;
    }
    for (const SoundAssetSO* other : table) {
        if (other->Music && other->SoundKey != soundKey) {
            StopSoundItem(other->SoundKey);
        }
    }
    Play(**music, Track(**music));
}

void SoundManager::PlaySoundByOneShot(const SoundEvent& event, Ref<Object> attachedTo) {
    Audio::PlayOneShot(event, attachedTo ? attachedTo : GetObject());
}

void SoundManager::StopSoundItem(std::string_view soundKey) {
    if (const SoundAssetSO* sound = Find(soundKey)) {
        FadeOut(TrackedInstance(*sound));
    }
}

bool SoundManager::CheckSoundIsPlaying(std::string_view soundKey) const {
    const SoundAssetSO* sound = Find(soundKey);
    // Goes by the validity of the tracked instance, so a paused one that is still valid also
    // counts as playing.
    return sound && TrackedInstance(*sound).IsValid();
}

// The multiplier changes first because VolumeOf reads it: a music entry with Volume 0.8 drops to 0
// on mute and returns to 0.8 afterwards. Only entries of the chosen kind are touched.
void SoundManager::MuteAllSounds(bool isMute, bool isMusic) {
    (isMusic ? musicMultiplier : soundMultiplier) = isMute ? 0 : 1;
    for (const SoundAssetSO* sound : soundAsset->AssetList) {
        if (sound->Music == isMusic) {
            TrackedInstance(*sound).SetVolume(VolumeOf(*sound));
        }
    }
}

void SoundManager::PauseAllSounds(bool isPaused) {
    for (const SoundInstance& instance : std::views::values(eventList)) {
        instance.SetPaused(isPaused);
    }
}

void SoundManager::StopAllSounds() {
    // The stopped instances stay in eventList; Track replaces one when it is next asked for and is
    // no longer valid.
    std::ranges::for_each(std::views::values(eventList), FadeOut);
}

void SoundManager::ChangePitch(float newPitch, std::string_view exceptionSoundKey) {
    // Kept so that Play uses it for later sounds too. An entry with Pitch 1.2 and a newPitch of
    // 0.5 ends at 0.6.
    pitchMultiplier = newPitch;
    for (const SoundAssetSO* sound : soundAsset->AssetList) {
        if (sound->SoundKey != exceptionSoundKey) {
            TrackedInstance(*sound).SetPitch(sound->Pitch * newPitch);
        }
    }
}

const SoundAssetSO* SoundManager::Find(std::string_view soundKey) const {
    const auto found = std::ranges::find(soundAsset->AssetList, soundKey, &SoundAssetSO::SoundKey);
    return found == soundAsset->AssetList.end() ? nullptr : *found;
}

SoundInstance SoundManager::TrackedInstance(const SoundAssetSO& sound) const {
    const auto found = eventList.find(sound.SoundEvent);
    return found == eventList.end() ? SoundInstance() : found->second;
}

SoundInstance SoundManager::Track(const SoundAssetSO& sound) {
    // On first use the lookup inserts an empty instance, which is not valid, so one test covers
    // both a new event and an instance that has ended.
    SoundInstance& instance = eventList[sound.SoundEvent];
    if (!instance.IsValid()) {
        instance = SoundInstance::Create(sound.SoundEvent);
    }
    return instance;
}

void SoundManager::Play(const SoundAssetSO& sound, SoundInstance instance) const {
    instance.SetPitch(pitchMultiplier * sound.Pitch);
    instance.SetVolume(VolumeOf(sound));
    // A paused instance carries on instead of beginning again; any other is started, even if it is
    // already playing.
    if (instance.IsPaused()) {
        instance.SetPaused(false);
    } else {
        instance.Start();
    }
    instance.Release();
}

float SoundManager::VolumeOf(const SoundAssetSO& sound) const {
    return (sound.Music ? musicMultiplier : soundMultiplier) * sound.Volume;
}

} // namespace Tarnwick::Brennova
