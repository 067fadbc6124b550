/*
 * Keeps one spell slot in step with the spell it holds and with the player's mana. InitSpell makes
 * the slot's own definition and listens to it and to the mana, a press raises SpellSelected, and
 * the release starts the cooldown fill if the spell has become unavailable. The fill is only a
 * look: the slot is ready again when the definition raises SpellReady.
 */
#include "battle/spells/SpellItemUIController.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"

namespace Tarnwick::Brennova {

namespace {

/// At normal speed the icon must not look full before the spell is ready.
constexpr float FillLag = 0.1f;

} // namespace

void SpellItemUIController::Describe(Fields& fields) {
    fields("_manaCostText", _manaCostText)("_manaCostNoManaText", _manaCostNoManaText)("_nameText", _nameText);
    fields("_icon", _icon)("_iconCooldown", _iconCooldown);
    fields("_spellSlotAura", _spellSlotAura)("_spellSlotEffect", _spellSlotEffect);
    fields("_notEnoughManaIcon", _notEnoughManaIcon)("_notEnoughManaBG", _notEnoughManaBG);
}

void SpellItemUIController::InitSpell(const SpellDefinitionSO& spellDefinitionSO, Player::Mana& mana) {
    // A slot that is filled again has to drop its old sources first, or their events would still
    // redraw it.
    if (_spellDefinition) {
        _spellDefinition->SpellReady.Unsubscribe(this);
        _mana->ValueChanged.Unsubscribe(this);
    }
    _spellDefinition = std::make_shared<Brennova::SpellDefinition>(spellDefinitionSO);
    _mana = &mana;

    _manaCostText->text = _manaCostNoManaText->text = fmt::to_string(_spellDefinition->ManaCost);
    _nameText->text = _spellDefinition->Name;
    _icon->sprite = _spellDefinition->Icon;
    _iconCooldown->sprite = _spellDefinition->IconCooldown;

    _spellDefinition->SpellReady.Subscribe(this, &SpellItemUIController::UpdateCooldownStatus);
    mana.ValueChanged.Subscribe(this, &SpellItemUIController::CheckMana);
    // Draws the first state without waiting for an event, and ends a fill left by the former
    // spell.
    UpdateCooldownStatus();
    CheckMana(mana.CurrentMana());
}

void SpellItemUIController::OnPointerDown(const PointerEvent& /*event*/) {
    _spellSlotEffect->SetActive(true);
    SpellSelected.Raise(_spellDefinition, Camera::Main()->ScreenToWorld(_spellSlotAura->Position()));
}

void SpellItemUIController::StopSpellEffect() {
    _spellSlotEffect->SetActive(false);
    // The flag keeps a second release during the cooldown from starting the fill again at 0.
    if (!_isInCooldown && !_spellDefinition->IsAvailable()) {
        _isInCooldown = true;
        _icon->fillAmount = 0;
        // A cooldown of 5 gives a fill of 5.1 seconds, about 98% full when the spell is ready;
        // UpdateCooldownStatus then sets the rest.
        fillTween = Tweens::Fill(_icon, 1, _spellDefinition->Cooldown + FillLag).SetEase(Ease::Linear);
    }
}

void SpellItemUIController::UpdateCooldownStatus() {
    _isInCooldown = false;
    _icon->fillAmount = 1;
    fillTween.Kill();
}

void SpellItemUIController::CheckMana(float /*currentMana*/) {
    const bool isManaEnough = _mana->IsManaEnough(_spellDefinition->ManaCost);
    _notEnoughManaIcon->SetActive(!isManaEnough);
    _notEnoughManaBG->SetActive(!isManaEnough);
    _icon->color = Color().WithAlpha(isManaEnough ? 1 : 0);
    _iconCooldown->color = Color().WithAlpha(isManaEnough ? 1 : 0.5f);
}

} // namespace Tarnwick::Brennova
