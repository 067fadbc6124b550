#pragma once

#include <string>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Account::Settings {

/// The player's music and sound switches, kept in the preferences. Both are on until they are set.
class SettingsRepo final : public Asset {
public:
    bool IsMusicOn() const;
    bool IsSfxOn() const;
    void SetMusicOn(bool musicOn);
    void SetSfxOn(bool sfxOn);

    void Describe(Fields& fields) override;

private:
    std::string musicSettingKey;
    std::string sfxSettingKey;
};

} // namespace Tarnwick::Brennova::Account::Settings
