/*
 * Draws a fighter's portrait, frame and name from a bound status and model, and drives its shaking
 * animation.
 */
#include "meta/cards/CharacterView.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

/// Keeps neighbouring cards out of step, without drawing on the game's own random numbers.
struct ShakeOffsets : RandomSource {};

} // namespace

// The wish is stored before the animator is checked, so a card told to shake while hidden starts
// once OnEnable passes the flag in again.
void CharacterView::SetIsShaking(bool value) {
    _isShaking = value;
    if (!Animator || !Animator->GetObject()->IsActiveSelf()) {
        return;
    }
    // The offset goes in before the switch, so the shake begins already out of step.
    if (value) {
        Animator->SetFloat("Offset", RunWide<ShakeOffsets>().Value());
    }
    Animator->SetBool("IsShaking", value);
}

void CharacterView::Bind(const CharacterStatus& status, std::shared_ptr<CharacterModel> model) {
    _status = status;
    _model = std::move(model);
    Init();
}

// Needs a model from Bind, which it reads unchecked; the backdrop and name may be missing.
void CharacterView::Init() {
    Portrait->sprite = _model->Sprite;
    Frame->sprite = Style->Entity.GetFrame(_status.IsUnlocked, _status.IsSelected);
    if (Backdrop) {
        Backdrop->Match(_model->Sprite);
    }
    if (NameText) {
        NameText->text = _model->Name;
    }
}

void CharacterView::Describe(Fields& fields) {
    fields("Frame", Frame)("Portrait", Portrait)("Backdrop", Backdrop)("NameText", NameText);
    fields("Animator", Animator)("Style", Style);
}

} // namespace Tarnwick::Brennova::Main::UI
