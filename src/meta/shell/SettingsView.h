/*
 * Declares the settings popup, which holds references to its buttons, labels and sprites while the
 * on/off state itself lives in the SettingsRepo. The click handlers change that state, and
 * ShowSwitches carries it back to the screen.
 */
#pragma once

#include <string>

#include "core/sound/SettingsRepo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Account::Settings {

/// The menu's popup with the music and sound switches and the two legal links.
class SettingsView final : public Component {
public:
    void OnMusicButtonClick();
    void OnSfxButtonClick();
    void OnTermsConditionsButtonClick();
    void OnPrivacyPolicyButtonClick();

    // Static, so the close button's handler can call it without capturing the view.
    static void PlaySound(const std::string& soundKey);
    void SetButtonSprite(Ref<Button> button, bool isOn) const;
    void SetSettingText(Ref<Label> label, bool isOn) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowSwitches() const;

    // Must be set before OnCreate, which already reads both flags from it.
    SettingsRepo* repo = nullptr;
    Ref<Button> closeButton;
    Ref<Button> musicOnOffButton;
    Ref<Button> sfxOnOffButton;
    Ref<Label> musicOnOffButtonText;
    Ref<Label> sfxOnOffButtonText;
    std::string termsConditionsUrl;
    std::string privacyPolicyUrl;
    Ref<Button> termsConditionsButton;
    Ref<Button> privacyPolicyButton;
    Sprite onSprite;
    Sprite offSprite;
};

} // namespace Tarnwick::Brennova::Account::Settings
