/*
 * Rebuilds a commander's spell list from a template on each bind, with one item per spell in the
 * order the view model gives them. The old items go first, so nothing is carried over between
 * commanders.
 */
#include "meta/commanders/CommanderSpellListView.h"

#include "battle/spells/SpellDefinitionSO.h"

namespace Tarnwick::Brennova::Main::UI {

void SpellViewItem::Bind(const SpellInfo& spellInfo) {
    icon->sprite = spellInfo.Sprite();
    nameText->SetText(spellInfo.Name());
    descriptionText->SetText(spellInfo.Description());
}

void SpellViewItem::Describe(Fields& fields) {
    fields("background", background)("icon", icon)("nameText", nameText)("descriptionText", descriptionText);
}

void CommanderSpellListView::Bind(const CommanderViewModel& commander) {
    Clear();
    std::vector<Ref<SpellViewItem>> items;
    for (const SpellInfo* info : commander.SpellInfos()) {
        items.emplace_back(Instantiate(spellItemTemplate, spellItemContainer))->Bind(*info);
    }
    if (!items.empty()) {
        // A lone spell is both first and last, and ends up with the last background, which is set
        // second.
        items.front()->SetBackground(backgroundFirst);
        items.back()->SetBackground(backgroundLast);
    }
}

void CommanderSpellListView::Clear() {
    for (const Ref<Object>& item : spellItemContainer->Children()) {
        item->Destroy();
        // Detached as well, so that it leaves the container at once, whenever the destruction
        // itself takes effect.
        item->SetParent(nullptr);
    }
}

void CommanderSpellListView::Describe(Fields& fields) {
    fields("spellItemTemplate", spellItemTemplate)("spellItemContainer", spellItemContainer);
    fields("backgroundFirst", backgroundFirst)("backgroundLast", backgroundLast);
}

} // namespace Tarnwick::Brennova::Main::UI
