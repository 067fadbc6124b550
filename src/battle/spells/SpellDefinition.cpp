/*
 * Builds a playable spell from its asset and runs its cooldown. Construction copies the asset's
 * values and has its two strategies make an aim and an effect that belong to this spell alone.
 * StartCooldown blocks the spell until a routine calls StopCooldown, which frees it and tells the
 * listeners.
 */
#include "battle/spells/SpellDefinition.h"

#include "battle/spells/SpellEffectAssets.h"
#include "battle/spells/SpellIndicatorAssets.h"
#include "core/runtime/CoroutineHelper.h"

namespace Tarnwick::Brennova {

SpellDefinition::SpellDefinition(const SpellDefinitionSO& asset)
    : Id(asset.Id), Name(asset.Info.Name()), Desc(asset.Info.Description()), Icon(asset.Info.Sprite()),
      IconCooldown(asset.Info.SpriteCooldown()), indicatorPrefab(asset.SpellIndicatorPrefab),
      actorIndicatorPrefab(asset.ActorIndicatorPrefab), SpellType(asset.SpellType), SpellRange(asset.SpellRange),
      ManaCost(asset.ManaCost), Cooldown(asset.Cooldown),
      SpellIndicatorStrategy(asset.SpellIndicatorStrategy->GetIndicatorBehavior()) {
    // The effect takes its size from the template.
    asset.VfxPrefab.Prototype()->SetLocalScale(Vec2(SpellRange));
    // Assigned here and not in the initialiser list, because the effect reads the template's scale
    // while it is constructed.
    SpellEffectStrategy = asset.SpellEffectStrategy->GetEffectBehavior(asset.VfxPrefab);
}

void SpellDefinition::StartCooldown() {
    _isAvailable = false;
    CoroutineHelper::Instance()->PlayRoutine(this, "SpellCooldow", Cooldown, [this] { StopCooldown(); });
}

void SpellDefinition::StopCooldown() {
    // Set before the event, so a listener that asks IsAvailable already gets true.
    _isAvailable = true;
    SpellReady.Raise();
}

} // namespace Tarnwick::Brennova
