/*
 * Connects the settings popup's buttons to the stored settings and the legal pages. A click on a
 * switch plays the click sound, flips the flag in the repo and then redraws both switches from the
 * repo. The view keeps no on/off copy of its own, so what it shows follows the stored value.
 * OnCreate draws the switches once as well, so they are right before the first click.
 */
#include "meta/shell/SettingsView.h"

#include "core/sound/SoundManager.h"
#include "engine/platform/Links.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova::Account::Settings {

void SettingsView::OnCreate() {
    // This handler adds only the sound; closing the popup is not done in this class.
    closeButton->Clicked.Subscribe(this, [] { PlaySound("ButtonClick"); });
    termsConditionsButton->Clicked.Subscribe(this, &SettingsView::OnTermsConditionsButtonClick);
    privacyPolicyButton->Clicked.Subscribe(this, &SettingsView::OnPrivacyPolicyButtonClick);
    musicOnOffButton->Clicked.Subscribe(this, &SettingsView::OnMusicButtonClick);
    sfxOnOffButton->Clicked.Subscribe(this, &SettingsView::OnSfxButtonClick);
    ShowSwitches();
}

void SettingsView::OnMusicButtonClick() {
    PlaySound("ButtonClick");
    repo->SetMusicOn(!repo->IsMusicOn());
    ShowSwitches();
}

void SettingsView::OnSfxButtonClick() {
    // The sound is requested before the flip, so it is asked for under the setting the player is
    // leaving.
    PlaySound("ButtonClick");
    repo->SetSfxOn(!repo->IsSfxOn());
    ShowSwitches();
}

void SettingsView::OnTermsConditionsButtonClick() {
    PlaySound("ButtonClick");
    Links::Open(termsConditionsUrl);
}

void SettingsView::OnPrivacyPolicyButtonClick() {
    PlaySound("ButtonClick");
    Links::Open(privacyPolicyUrl);
}

void SettingsView::PlaySound(const std::string& soundKey) {
    SoundManager::TryPlay(soundKey);
}

// Redraws both switches whichever one was clicked, so every caller can use it without saying what
// changed.
void SettingsView::ShowSwitches() const {
    SetButtonSprite(musicOnOffButton, repo->IsMusicOn());
    SetSettingText(musicOnOffButtonText, repo->IsMusicOn());
    SetButtonSprite(sfxOnOffButton, repo->IsSfxOn());
    SetSettingText(sfxOnOffButtonText, repo->IsSfxOn());
}

void SettingsView::SetButtonSprite(Ref<Button> button, bool isOn) const {
    // Needs an Image on the button's own object, not on a child of it.
    button->GetObject()->Get<Image>()->sprite = isOn ? onSprite : offSprite;
}

void SettingsView::SetSettingText(Ref<Label> label, bool isOn) const {
    // The words are Turkish for on and off, fixed here rather than taken from content.
    label->SetText(isOn ? "Açık" : "Kapalı");
}

void SettingsView::Describe(Fields& fields) {
    fields("repo", repo)("closeButton", closeButton)("onSprite", onSprite)("offSprite", offSprite);
    fields("musicOnOffButton", musicOnOffButton)("musicOnOffButtonText", musicOnOffButtonText);
    fields("sfxOnOffButton", sfxOnOffButton)("sfxOnOffButtonText", sfxOnOffButtonText);
    fields("termsConditionsButton", termsConditionsButton)("termsConditionsUrl", termsConditionsUrl);
    fields("privacyPolicyButton", privacyPolicyButton)("privacyPolicyUrl", privacyPolicyUrl);
}

} // namespace Tarnwick::Brennova::Account::Settings
