#pragma once

#include <map>
#include <string_view>

#include "core/sound/SoundAssetSO.h"
#include "core/util/Singleton.h"

namespace Tarnwick::Brennova {

/// Plays, stops and mutes the sounds of the table by key; a key that is not in it is silent. Each event has one tracked
/// instance, which later calls reach. The first manager stays for the whole run.
class SoundManager final : public Singleton<SoundManager> {
public:
    /// PlaySoundItem, when there is an instance.
    static void TryPlay(std::string_view soundKey);

    /// Starts the sound again when it is still playing.
    void PlaySoundItem(std::string_view soundKey);
    void PlaySoundItemByParameter(std::string_view soundKey, std::string_view parameterId, float parameterValue);
    /// Plays it untracked, so that repeats overlap.
    void PlayIndependentSoundItem(std::string_view soundKey);
    /// Plays a music entry and fades out every other.
    void PlayMusicItem(std::string_view soundKey);
    /// Attached to the manager's own object unless another is given.
    void PlaySoundByOneShot(const SoundEvent& event, Ref<Object> attachedTo = nullptr);

    void StopSoundItem(std::string_view soundKey);
    bool CheckSoundIsPlaying(std::string_view soundKey) const;

    void MuteAllSounds(bool isMute, bool isMusic);
    void PauseAllSounds(bool isPaused);
    void StopAllSounds();
    void ChangePitch(float newPitch, std::string_view exceptionSoundKey);

    void Describe(Fields& fields) override { fields("soundAsset", soundAsset); }
    void Check() const override;

private:
    void OnCreate() override;

    const SoundAssetSO* Find(std::string_view soundKey) const;
    /// Not valid when there is none.
    SoundInstance TrackedInstance(const SoundAssetSO& sound) const;
    SoundInstance Track(const SoundAssetSO& sound);
    void Play(const SoundAssetSO& sound, SoundInstance instance) const;
    float VolumeOf(const SoundAssetSO& sound) const;

    float soundMultiplier = 1;
    float musicMultiplier = 1;
    float pitchMultiplier = 1;
    SceneSoundAssetSO* soundAsset = nullptr;
    std::map<SoundEvent, SoundInstance> eventList;
};

} // namespace Tarnwick::Brennova
