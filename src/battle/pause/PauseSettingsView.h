/*
 * Declares a view with two toggle buttons, each with an icon, a label and a pair of sprites, over
 * settings that a repo holds.
 */
#pragma once

#include "core/sound/SettingsRepo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Core::UI {

/// The pause screen's music and sound switches.
class PauseSettingsView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnMusicButtonClick();
    void OnSfxButtonClick();
    void ShowSettings();

    // Must be set by the time OnCreate runs, since the first painting already reads it.
    Account::Settings::SettingsRepo* repo = nullptr;
    Ref<Button> soundOnOffButton;
    Ref<Button> musicOnOffButton;
    Ref<Image> soundOnOffIcon;
    Ref<Image> musicOnOffIcon;
    Ref<Label> soundOnOffLabelText;
    Ref<Label> musicOnOffLabelText;
    Sprite soundOnSprite;
    Sprite soundOffSprite;
    Sprite musicOnSprite;
    Sprite musicOffSprite;
};

} // namespace Tarnwick::Brennova::Core::UI
