/*
 * Resets the scene's spell book when the panel is disabled, provided one is found.
 */
#include "battle/spells/SpellBookView.h"

#include "battle/spells/SpellBookManager.h"

namespace Tarnwick::Brennova {

void SpellBookView::OnDisable() {
    if (const Ref<SpellBookManager> book = FindInScene<SpellBookManager>()) {
        book->ResetSpell();
    }
}

} // namespace Tarnwick::Brennova
