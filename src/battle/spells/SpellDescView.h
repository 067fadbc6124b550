/*
 * Writes a spell's name, description, cost and icon into the widgets of its panel, and leaves
 * showing or hiding the panel to the caller.
 */
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// Tells what the dragged spell does.
class SpellDescView final : public Component {
public:
    void UpdateDesc(const std::string& name, const std::string& desc, float manaCost, Sprite icon) {
        _spellName->text = name;
        _spellDesc->text = desc;
        // The number is not rounded to fixed decimals: a cost of 2.5 reads 2.5.
        _spellManaCost->text = fmt::to_string(manaCost);
        _spellIcon->sprite = icon;
    }

    void Describe(Fields& fields) override {
        fields("_spellName", _spellName)("_spellDesc", _spellDesc);
        fields("_spellManaCost", _spellManaCost)("_spellIcon", _spellIcon);
    }

private:
    Ref<Label> _spellName;
    Ref<Label> _spellDesc;
    Ref<Label> _spellManaCost;
    Ref<Image> _spellIcon;
};

} // namespace Tarnwick::Brennova
