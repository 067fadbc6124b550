#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/commanders/CommanderViewModel.h"

namespace Tarnwick::Brennova::Main::UI {

/// One spell of a commander's list.
class SpellViewItem final : public Component {
public:
    void Bind(const SpellInfo& spellInfo);
    void SetBackground(Sprite sprite) { background->sprite = sprite; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
};

/// The spells that a commander has at its level.
class CommanderSpellListView final : public Component {
public:
    void Bind(const CommanderViewModel& commander);
    void Clear();

    void Describe(Fields& fields) override;

private:
    Template<SpellViewItem> spellItemTemplate;
    Ref<Object> spellItemContainer;
    Sprite backgroundFirst;
    Sprite backgroundLast;
};

} // namespace Tarnwick::Brennova::Main::UI
