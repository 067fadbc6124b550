/*
 * Adds the spell system's types to the registry in one call, from the book's views and items to
 * the assets for indicators and effects.
 */
#include "battle/spells/Register.h"

#include "battle/spells/SpellBookManager.h"
#include "battle/spells/SpellBookView.h"
#include "battle/spells/SpellEffectAssets.h"
#include "battle/spells/SpellIndicatorAssets.h"

namespace Tarnwick::Brennova {

void RegisterSpells(Registry& registry) {
    registry.Add<SpellBookManager, SpellBookView, SpellDescView, SpellItemUIController>();
    registry.Add<SpellItemWSController, SpellLineMaterial, IndicatorItemController, SpellDefinitionSO>();
    // A new indicator behaviour or effect must be named in these lists for this call to register
    // it.
    registry.Add<SpellIndicatorBehavior_AreaTargetSO, SpellIndicatorBehavior_SingleTargetSO,
                 SpellIndicatorBehavior_FullFieldSO, SpellIndicatorBehavior_SingleTargetSO_FTUE>();
    registry.Add<SpellEffect_BlizzardSO, SpellEffect_CurseSO, SpellEffect_FireballSO, SpellEffect_HealSO,
                 SpellEffect_SlowSO, SpellEffect_SmiteSO>();
}

} // namespace Tarnwick::Brennova
