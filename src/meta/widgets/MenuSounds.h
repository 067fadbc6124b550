#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Toggle.h"

namespace Tarnwick::Brennova::Main::UI {

/// Starts the menu's music, unless it is already playing.
class MainScreenMusicPlayer final : public Component {
public:
    void Describe(Fields& fields) override { fields("musicKey", musicKey); }

private:
    void OnStart() override;

    std::string musicKey;
};

/// Plays a sound when one of its toggles is switched on.
class PanelSwitchSoundEmitter final : public Component {
public:
    void Describe(Fields& fields) override { fields("toggles", toggles)("soundKey", soundKey); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool isOn);

    std::vector<Ref<Toggle>> toggles;
    std::string soundKey = "PanelSwitch";
};

} // namespace Tarnwick::Brennova::Main::UI
