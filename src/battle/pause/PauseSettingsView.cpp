/*
 * Lets two buttons flip the music and sound flags kept in the repo. Each click writes the opposite
 * flag and then repaints both switches from the repo, so the view holds no state of its own that
 * could drift from it.
 */
#include "battle/pause/PauseSettingsView.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Core::UI {

void PauseSettingsView::Describe(Fields& fields) {
    fields("repo", repo)("soundOnOffButton", soundOnOffButton)("musicOnOffButton", musicOnOffButton);
    fields("soundOnOffIcon", soundOnOffIcon)("musicOnOffIcon", musicOnOffIcon);
    fields("soundOnOffLabelText", soundOnOffLabelText)("musicOnOffLabelText", musicOnOffLabelText);
    fields("soundOnSprite", soundOnSprite)("soundOffSprite", soundOffSprite);
    fields("musicOnSprite", musicOnSprite)("musicOffSprite", musicOffSprite);
}

void PauseSettingsView::OnCreate() {
    musicOnOffButton->Clicked.Subscribe(this, &PauseSettingsView::OnMusicButtonClick);
    soundOnOffButton->Clicked.Subscribe(this, &PauseSettingsView::OnSfxButtonClick);
    // Paints the stored settings before the first click.
    ShowSettings();
}

void PauseSettingsView::OnMusicButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    repo->SetMusicOn(!repo->IsMusicOn());
    ShowSettings();
}

void PauseSettingsView::OnSfxButtonClick() {
    // The sound is requested while the old setting is still in force.
    SoundManager::TryPlay("ButtonClick");
    repo->SetSfxOn(!repo->IsSfxOn());
    ShowSettings();
}

// Icon and text show the present state, not what a click would do: Açık stands for on, Kapalı for
// off.
void PauseSettingsView::ShowSettings() {
    const bool isMusicOn = repo->IsMusicOn();
    musicOnOffIcon->sprite = isMusicOn ? musicOnSprite : musicOffSprite;
    musicOnOffLabelText->text = isMusicOn ? "Müzik\nAçık" : "Müzik\nKapalı";

    const bool isSfxOn = repo->IsSfxOn();
    soundOnOffIcon->sprite = isSfxOn ? soundOnSprite : soundOffSprite;
    soundOnOffLabelText->text = isSfxOn ? "Ses\nAçık" : "Ses\nKapalı";
}

} // namespace Tarnwick::Brennova::Core::UI
