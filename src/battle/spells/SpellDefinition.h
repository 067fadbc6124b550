#pragma once

#include <memory>
#include <string>

#include "battle/spells/SpellDefinitionSO.h"
#include "battle/spells/SpellEffects.h"
#include "battle/spells/SpellIndicators.h"

namespace Tarnwick::Brennova {

/// A spell in a slot of the book: its aim, its effect and its cooldown.
class SpellDefinition final : public Tracked {
public:
    std::string Id;
    std::string Name;
    std::string Desc;
    Sprite Icon;
    Sprite IconCooldown;
    Template<IndicatorItemController> indicatorPrefab;
    Template<> actorIndicatorPrefab;
    Brennova::SpellType SpellType;
    float SpellRange;
    float ManaCost;
    float Cooldown;
    std::unique_ptr<IIndicatorBehavior> SpellIndicatorStrategy;
    std::unique_ptr<ISpellEffectBehavior> SpellEffectStrategy;

    Event<> SpellReady;

    explicit SpellDefinition(const SpellDefinitionSO& asset);

    bool IsAvailable() const { return _isAvailable; }
    /// It runs in real time, through a pause too.
    void StartCooldown();
    void StopCooldown();

private:
    bool _isAvailable = true;
};

} // namespace Tarnwick::Brennova
