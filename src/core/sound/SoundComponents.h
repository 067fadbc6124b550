#pragma once

#include <string>

#include "core/sound/SettingsRepo.h"

namespace Tarnwick::Brennova {

/// Applies the stored switches to the sound service, then removes itself.
class SoundSettingsInitializer final : public Component {
public:
    bool IsMusicOn() const { return settingsRepo->IsMusicOn(); }
    bool IsSfxOn() const { return settingsRepo->IsSfxOn(); }

    void Describe(Fields& fields) override { fields("settingsRepo", settingsRepo); }
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreate() override;

    Account::Settings::SettingsRepo* settingsRepo = nullptr;
};

/// Plays one sound for a listener wired in content.
class SoundEmitter final : public Component {
public:
    void Play();

    void Describe(Fields& fields) override { fields("key", key); }
    void Expose(Actions& actions) override { actions("Play", this, &SoundEmitter::Play); }

private:
    std::string key;
};

} // namespace Tarnwick::Brennova
