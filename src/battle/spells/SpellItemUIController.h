#pragma once

#include <memory>

#include "battle/mana/Mana.h"
#include "battle/spells/SpellDefinition.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// One slot of the spell book: shows a spell's cost and cooldown, and reports a press.
class SpellItemUIController final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// With the place in the world from which the line starts.
    Event<std::shared_ptr<Brennova::SpellDefinition>, Vec2> SpellSelected;

    /// Holds a new, ready spell from now on, whatever it held before.
    void InitSpell(const SpellDefinitionSO& spellDefinitionSO, Player::Mana& mana);
    const std::shared_ptr<Brennova::SpellDefinition>& SpellDefinition() const { return _spellDefinition; }
    const std::string& SpellId() const { return _spellDefinition->Id; }

    /// Ends the look of a press, and starts that of the cooldown if the spell has just been cast.
    void StopSpellEffect();
    void UpdateCooldownStatus();
    void CheckMana(float currentMana);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { StopSpellEffect(); }

    void Describe(Fields& fields) override;

private:
    Ref<Label> _manaCostText;
    Ref<Label> _manaCostNoManaText;
    Ref<Label> _nameText;
    /// Fills up over `_iconCooldown` as the spell cools down.
    Ref<Image> _icon;
    Ref<Image> _iconCooldown;
    Ref<Object> _spellSlotAura;
    Ref<Object> _spellSlotEffect;
    Ref<Object> _notEnoughManaIcon;
    Ref<Object> _notEnoughManaBG;

    std::shared_ptr<Brennova::SpellDefinition> _spellDefinition;
    Ref<Player::Mana> _mana;
    Tween fillTween;
    bool _isInCooldown = false;
};

} // namespace Tarnwick::Brennova
