/*
 * Names the fields of a spell asset and rejects an asset from which no working spell could be
 * built.
 */
#include "battle/spells/SpellDefinitionSO.h"

#include "battle/spells/SpellEffectAssets.h"
#include "battle/spells/SpellIndicatorAssets.h"

namespace Tarnwick::Brennova {

void SpellInfo::Describe(Fields& fields) {
    fields("_name", _name)("_description", _description)("_sprite", _sprite)("_spriteCooldown", _spriteCooldown);
}

void SpellDefinitionSO::Describe(Fields& fields) {
    fields("Id", Id)("Info", Info)("SpellType", SpellType);
    fields("ManaCost", ManaCost)("Cooldown", Cooldown)("SpellRange", SpellRange);
    fields("SpellIndicatorPrefab", SpellIndicatorPrefab)("ActorIndicatorPrefab", ActorIndicatorPrefab);
    fields("SpellIndicatorStrategy", SpellIndicatorStrategy);
    fields("VfxPrefab", VfxPrefab)("SpellPrefab", SpellPrefab)("SpellEffectStrategy", SpellEffectStrategy);
}

void SpellDefinitionSO::Check() const {
    // SpellDefinition uses the visual's template and both strategies without testing them, so they
    // have to be present here. ActorIndicatorPrefab and SpellPrefab are left out, since a spell
    // works without them.
    if (Id.empty() || !VfxPrefab || !SpellIndicatorPrefab || !SpellIndicatorStrategy || !SpellEffectStrategy) {
        throw std::invalid_argument("a spell needs an Id, a VfxPrefab, a SpellIndicatorPrefab and both strategies");
    }
    // The range becomes the scale of the visual on both axes, so 0 would shrink it to nothing. A
    // range of 0.5 is valid and halves a visual of unit size.
    if (SpellRange <= 0) {
        throw std::invalid_argument("SpellRange must be above 0");
    }
}

} // namespace Tarnwick::Brennova
